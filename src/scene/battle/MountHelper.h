#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The places on a unit where scripts attach effects and launch bullets.
class MountHelper final : public Behaviour {
public:
    static void Describe(Class<MountHelper, Behaviour>& c);

    Ref<Transform> mountChest;
    Ref<Transform> mountHead;
    Ref<Transform> mountBullet;
    Ref<Transform> mountFoot;
    Ref<Transform> mountOther;
    Ref<Transform> mountOther1;
    Ref<Transform> mountOther2;
};

} // namespace vorpel
