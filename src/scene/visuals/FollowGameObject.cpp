/*
 * Copies positions between local frames without converting them, so the offset holds in the world
 * only while both parents' frames agree. Update goes through the plain transform, which serves
 * objects in and outside the UI alike.
 */
#include "scene/visuals/FollowGameObject.h"

namespace vorpel {

void FollowGameObject::Describe(Class<FollowGameObject, Behaviour>& c) {
    c.Doc("Sets its local position to a target's local position plus an offset, in every frame.");
    c.Field<&FollowGameObject::target>("target", Authored | Scripted)
        .Doc(
            "The transform whose local position, plus `offset`, becomes this object's local position in every frame; "
            "nil stops following.");
    c.Field<&FollowGameObject::offset>("offset", Authored | Scripted)
        .Doc("What is added to the target's local position, in the units of local positions.");
    c.Field<&FollowGameObject::rt>("rt").Doc(
        "This object's `RectTransform`, found when it wakes; nil for an object outside the UI.");
}
VORPEL_REGISTER(FollowGameObject);

void FollowGameObject::Awake() {
    rt = transform().AsRect();
}

void FollowGameObject::Update() {
    // A target at (10, 5, 0) with an offset of (0, 2, 0) puts this object at (10, 7, 0) under its
    // own parent.
    if (target) transform().SetLocalPosition(target->LocalPosition() + offset);
}

} // namespace vorpel
