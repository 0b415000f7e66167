#include "scene/visuals/FollowGameObject.h"

namespace vorpel {

void FollowGameObject::Describe(Class<FollowGameObject, Behaviour>& c) {
    c.Field<&FollowGameObject::target>("target", Authored | Scripted);
    c.Field<&FollowGameObject::offset>("offset", Authored | Scripted);
    c.Field<&FollowGameObject::rt>("rt");
}
VORPEL_REGISTER(FollowGameObject);

void FollowGameObject::Awake() {
    rt = transform().AsRect();
}

void FollowGameObject::Update() {
    if (target) transform().SetLocalPosition(target->LocalPosition() + offset);
}

} // namespace vorpel
