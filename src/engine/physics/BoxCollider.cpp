/*
 * Ties a component's enabled span to one body in the physics system: enabling adds the box and
 * keeps the returned id, disabling gives the body up and forgets the id. The setters write their
 * field first and then have the system read the new world box, a step that is skipped while no
 * body is held. Movement of the object is not handled here; `PhysicsSystem::Space` notices it by
 * the transform's version.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/world/Gizmos.h"

namespace vorpel {

void BoxCollider::Describe(Class<BoxCollider, Behaviour>& c) {
    c.Doc("A box on its object that rays hit and that reports its contacts with other boxes. It stops nothing.");
    c.Property<&BoxCollider::Center, &BoxCollider::SetCenter>("center", Authored | Scripted)
        .Doc("The middle of the box in the object's own space, from its origin.");
    c.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size", Authored | Scripted)
        .Doc("The box's full width, height and depth in the object's own space, which its scale stretches.");
}
VORPEL_REGISTER_ENGINE(BoxCollider);

void BoxCollider::SetCenter(const Vector3& newCenter) {
    center = newCenter;
    Reshape();
}

void BoxCollider::SetSize(const Vector3& newSize) {
    size = newSize;
    Reshape();
}

void BoxCollider::Reshape() {
    if (body) World::Use<PhysicsSystem>().Refresh(*body);
}

Box BoxCollider::InWorld() const {
    const Transform& place = transform();
    // The absolute value keeps the half size positive under a mirroring scale: size 2 with scale
    // -3 gives |-6| / 2 = 3.
    return {place.TransformPoint(center), place.Rotation(), glm::abs(size * place.LossyScale()) / 2.0f};
}

void BoxCollider::OnEnable() {
    body = World::Use<PhysicsSystem>().Add(*this);
}

void BoxCollider::OnDisable() {
    if (body) World::Use<PhysicsSystem>().Remove(*body);
    body.reset();
}

void BoxCollider::OnDrawGizmos(Gizmos& gizmos) {
    const Box box = InWorld();
    gizmos.color = {0.55f, 0.95f, 0.55f, 1};
    for (int corner = 0; corner < Box::cornerCount; ++corner) {
        for (const int axisBit : {1, 2, 4}) {
            // An edge joins two corners that differ in one bit and is drawn from the one where
            // that bit is clear, so 12 lines are drawn and none twice.
            if (!(corner & axisBit)) gizmos.DrawLine(box.Corner(corner), box.Corner(corner | axisBit));
        }
    }
}

} // namespace vorpel
