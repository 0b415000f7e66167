#pragma once

#include <limits>

#include "engine/physics/BoxCollider.h"

namespace vorpel {

struct RaycastHit {
    static void Describe(Class<RaycastHit>& c);

    Ref<BoxCollider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Questions to the colliders of the scene, as they stand at this moment.
class Physics {
public:
    static void Describe(Class<Physics>& c);

    static constexpr float anyDistance = std::numeric_limits<float>::infinity();
    static constexpr int allLayers = -1;

    /// The nearest collider along the ray. One around the ray's origin is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = anyDistance,
                                             int layerMask = allLayers);
};

} // namespace vorpel
