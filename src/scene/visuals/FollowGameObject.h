#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Keeps its local position at an offset from that of a target.
class FollowGameObject final : public Behaviour {
public:
    static void Describe(Class<FollowGameObject, Behaviour>& c);

    void Awake() override;
    void Update() override;

    Ref<Transform> target;
    Vector3 offset;
    Ref<RectTransform> rt;
};

} // namespace vorpel
