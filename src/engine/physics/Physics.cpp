#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/world/Layers.h"

namespace vorpel {

void RaycastHit::Describe(Class<RaycastHit>& c) {
    c.Field<&RaycastHit::collider>("collider");
    c.Field<&RaycastHit::point>("point");
    c.Field<&RaycastHit::normal>("normal");
    c.Field<&RaycastHit::distance>("distance");
}

void Physics::Describe(Class<Physics>& c) {
    const auto raycast = [](const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
        return Raycast({origin, direction}, maxDistance, layerMask);
    };
    c.StaticMethod("Raycast", raycast).Defaults(anyDistance, allLayers);
}
VORPEL_REGISTER_ENGINE(Physics);

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsSystem& system = World::Use<PhysicsSystem>();
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const auto hit = system.Space().Raycast(unit, maxDistance, [&](ContactSpace::BodyId body) {
        return Layers::InMask(system.ColliderOf(body).gameObject().Layer(), layerMask);
    });
    if (!hit) return std::nullopt;
    return RaycastHit{&system.ColliderOf(hit->body), unit.At(hit->distance), hit->normal, hit->distance};
}

} // namespace vorpel
