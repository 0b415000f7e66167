#pragma once

#include "engine/physics/ContactSpace.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// A box on its object that rays hit and that reports its contacts with other boxes. It stops nothing.
class BoxCollider final : public Behaviour {
public:
    static void Describe(Class<BoxCollider, Behaviour>& c);

    /// Both in the object's own space.
    const Vector3& Center() const { return center; }
    const Vector3& Size() const { return size; }
    void SetCenter(const Vector3& newCenter);
    void SetSize(const Vector3& newSize);

    Box InWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    void Reshape();

    Vector3 center;
    Vector3 size{1};
    std::optional<ContactSpace::BodyId> body;
};

} // namespace vorpel
