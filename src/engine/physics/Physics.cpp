/*
 * Offers ray queries to C++ and to scripts, both by way of `Physics::Raycast`. It gets the space
 * from `PhysicsSystem`, which first moves the boxes to where their objects now are, and turns the
 * body id of the hit back into a collider.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/world/Layers.h"

namespace vorpel {

void RaycastHit::Describe(Class<RaycastHit>& c) {
    c.Doc("Where a ray met a collider, as `Physics.Raycast` gives it.");
    c.Field<&RaycastHit::collider>("collider").Doc("The box collider that the ray hit first.");
    c.Field<&RaycastHit::point>("point").Doc("The world position where the ray met the box's surface.");
    c.Field<&RaycastHit::normal>("normal").Doc("The unit vector out of the box's surface at `point`.");
    c.Field<&RaycastHit::distance>("distance")
        .Doc("How far along the ray `point` lies from its origin, in world units.");
}

void Physics::Describe(Class<Physics>& c) {
    const auto raycast = [](const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
        return Raycast({origin, direction}, maxDistance, layerMask);
    };
    c.Doc("Questions to the colliders of the scene, as they stand at this moment.");
    c.StaticMethod("Raycast", raycast)
        .Defaults(anyDistance, allLayers)
        .Doc("origin, direction, maxDistance, layerMask",
             "The nearest hit along the ray within `maxDistance` on a layer whose bit is set in `layerMask`, or nil. "
             "A box around `origin` is not hit.");
}
VORPEL_REGISTER_ENGINE(Physics);

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsSystem& system = World::Use<PhysicsSystem>();
    // The space measures along a unit direction, so normalising makes the distance a world length
    // whatever the caller passes: with (0, 0, 5), a face 10 units off is reported at 10, not 2.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // The layer is checked during the search, not on its result, so a box on an unwanted layer
    // does not hide one behind it.
    const auto hit = system.Space().Raycast(unit, maxDistance, [&](ContactSpace::BodyId body) {
        return Layers::InMask(system.ColliderOf(body).gameObject().Layer(), layerMask);
    });
    if (!hit) return std::nullopt;
    return RaycastHit{&system.ColliderOf(hit->body), unit.At(hit->distance), hit->normal, hit->distance};
}

} // namespace vorpel
