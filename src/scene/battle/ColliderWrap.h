#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/world/Behaviour.h"
#include "scene/battle/CollisionSet.h"

namespace vorpel {

/// What a unit or a weapon effect is touching, and what lies within its attack fan. Objects with "area" in their names
/// never count as touching.
class ColliderWrap final : public Behaviour, public ContactListener {
public:
    static void Describe(Class<ColliderWrap, Behaviour>& c);

    bool IsCollide(const BattleTarget& other) const { return collisions.Contains(other); }
    void ClearCollisionInfo() { collisions.Clear(); }

    /// Whether `other` lies in the fan that spans `angle` degrees to either side of the forward direction and reaches
    /// `distance`. Height above the fan does not count. Nothing destroyed is in it.
    bool IsSectorCollide(const BattleTarget& other, float angle, float distance) const;

    /// Shows the fan's edges and middle in the scene view for a second.
    void DrawDebugSectorCollide(const BattleTarget& other, float angle, float distance);

    void Start() override;
    void OnDisable() override { collisions.Clear(); }
    void OnDrawGizmos(Gizmos& gizmos) override;
    void OnCollisionEnter(GameObject& other) override;
    void OnCollisionExit(const Ref<GameObject>& other) override;

    float sectorOffset = 0;  ///< How far ahead of the object the fan's apex lies.
    bool defineSize = false; ///< Keeps the collider's authored size.

private:
    struct DebugRay {
        Vector3 from;
        Vector3 to;
        double endTime;
    };

    Vector3 Apex() const { return transform().Position() + transform().Forward() * sectorOffset; }
    void DropOldRays();

    CollisionSet collisions;
    std::vector<DebugRay> debugRays;
};

} // namespace vorpel
