#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace vorpel {

/// Lets the pointer reach the colliders that its camera sees. Where no UI graphic is hit, the nearest collider under
/// the pointer gets the pointer's events, by the rules of the UI's.
class PhysicsRaycaster final : public Behaviour {
public:
    static void Describe(Class<PhysicsRaycaster, Behaviour>& c);

    struct Hit {
        GameObject* object = nullptr;
        Camera* camera = nullptr;
    };

    /// The collider that a point of the screen shows nearest, through the camera of greatest depth that shows one.
    static Hit Raycast(Vector2 screenPoint);

    /// Whether any enabled camera carries an enabled raycaster, so that the pointer may have to look again.
    static bool IsAnyAiming();

    void OnEnable() override;

    /// The layers that it hits, among those that its camera draws.
    int eventMask = -1;

private:
    static PhysicsRaycaster* On(const Camera& camera);
    std::optional<RaycastHit> Cast(const Camera& camera, Vector2 screenPoint) const;
};

} // namespace vorpel
