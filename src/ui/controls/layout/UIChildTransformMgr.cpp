/*
 * Lets objects elsewhere in the tree behave as if they were attached to this one. The
 * `Keep…Follow` methods record an object's present difference in its `FollowItem`, and `Update`
 * applies the recorded offsets through `Lead` once this transform's version has changed. Showing
 * and hiding takes a separate path, from `OnEnable` and `OnDisable` through `ShowFollowers`. Both
 * paths work from the `follows` list, which may also be authored or changed by scripts.
 */
#include "ui/controls/layout/UIChildTransformMgr.h"

namespace vorpel {

void UIChildTransformMgr::FollowItem::Describe(Class<FollowItem>& c) {
    c.Field<&FollowItem::obj>("obj", Authored | Scripted);
    c.Field<&FollowItem::posOffset>("posOffset", Authored | Scripted);
    c.Field<&FollowItem::scaleOffset>("scaleOffset", Authored | Scripted);
    c.Field<&FollowItem::angleOffset>("angleOffset", Authored | Scripted);
    c.Field<&FollowItem::followPosition>("followPosition", Authored | Scripted);
    c.Field<&FollowItem::followScale>("followScale", Authored | Scripted);
    c.Field<&FollowItem::followAngle>("followAngle", Authored | Scripted);
    c.Field<&FollowItem::followActive>("followActive", Authored | Scripted);
}

void UIChildTransformMgr::Describe(Class<UIChildTransformMgr, Behaviour>& c) {
    c.Doc("Moves, scales, turns, shows and hides other objects with its own, wherever they are in the tree.");
    c.Field<&UIChildTransformMgr::follows>("follows", Authored | Scripted)
        .Doc(
            "The objects that follow, each with its offsets and what it follows; a change shows at the next move of "
            "this object.");
    c.Method<&UIChildTransformMgr::KeepPosFollow>("KeepPosFollow")
        .Doc("obj",
             "Makes `obj` follow the position from now on, keeping its present world offset, and show and hide with "
             "this component.");
    c.Method<&UIChildTransformMgr::KeepScaleFollow>("KeepScaleFollow")
        .Doc("obj",
             "Makes `obj` follow the local scale from now on, keeping its present difference, and show and hide with "
             "this component.");
    c.Method<&UIChildTransformMgr::KeepAngleFollow>("KeepAngleFollow")
        .Doc("obj",
             "Makes `obj` follow the local Euler angles from now on, keeping their present difference, and show and "
             "hide with this component.");
    c.Method<&UIChildTransformMgr::RemoveItem>("RemoveItem")
        .Doc("obj", "Stops the first entry for `obj` from following; an object without one is ignored.");
}
VORPEL_REGISTER(UIChildTransformMgr);

void UIChildTransformMgr::KeepPosFollow(GameObject& obj) {
    FollowItem& item = AddItem(obj);
    // Just these two flags are set, so calls of different kinds for one object combine in a single
    // item. `followActive` takes effect at the next enabling or disabling; the object is not shown
    // or hidden here.
    item.followActive = item.followPosition = true;
    item.posOffset = obj.transform().Position() - transform().Position();
}

void UIChildTransformMgr::KeepScaleFollow(GameObject& obj) {
    FollowItem& item = AddItem(obj);
    item.followActive = item.followScale = true;
    // The scale is kept as a difference, not as a factor: a follower at 3 beside an own scale of 2
    // records 1, and goes to 5, not 6, when the own scale becomes 4.
    item.scaleOffset = obj.transform().LocalScale() - transform().LocalScale();
}

void UIChildTransformMgr::KeepAngleFollow(GameObject& obj) {
    FollowItem& item = AddItem(obj);
    item.followActive = item.followAngle = true;
    // The difference is taken per Euler angle: 50 against an own 30 records 20, and an own 90 then
    // leads to 110.
    item.angleOffset = obj.transform().LocalEulerAngles() - transform().LocalEulerAngles();
}

UIChildTransformMgr::FollowItem& UIChildTransformMgr::AddItem(GameObject& obj) {
    // Searched from the back, so with several entries for one object the last is returned. Adding
    // a new one may move the list's storage, so a reference from an earlier call must not be kept.
    const auto last = std::find_if(follows.rbegin(), follows.rend(), [&](auto& item) { return item.obj == &obj; });
    return last != follows.rend() ? *last : follows.emplace_back(FollowItem{.obj = &obj});
}

void UIChildTransformMgr::RemoveItem(GameObject& obj) {
    const auto first = std::find_if(follows.begin(), follows.end(), [&](auto& item) { return item.obj == &obj; });
    // One entry is erased, so a second entry for the same object goes on following. The object
    // keeps the position, scale, angles and visibility that it has.
    if (first != follows.end()) follows.erase(first);
}

void UIChildTransformMgr::ShowFollowers(bool shown) {
    // Iterates over a copy, because `SetActive` can run code of other components that changes
    // `follows`, which would invalidate the loop.
    for (const FollowItem& item : std::vector(follows)) {
        // Hiding an object above this one would disable this component, and so go round and round.
        const bool isAbove = item.obj && transform().IsChildOf(item.obj->transform());
        if (item.followActive && item.obj && !isAbove) item.obj->SetActive(shown);
    }
}

void UIChildTransformMgr::Update() {
    // While this transform is unchanged nothing is written, so a follower that is moved by other
    // code stays there until this object next changes.
    if (followedVersion == transform().Version()) return;
    for (const FollowItem& item : follows) {
        if (item.obj) Lead(item);
    }
    // Read after the loop, not before, so that a change which leading the followers makes to this
    // transform counts as already followed and does not set off another round.
    followedVersion = transform().Version();
}

void UIChildTransformMgr::Lead(const FollowItem& item) const {
    Transform& follower = item.obj->transform();
    if (item.followPosition) {
        // The follower may hang under a different parent, so this object's world position is
        // converted into that parent's space before it serves as a local position. A follower at
        // the root needs no conversion.
        const Vector3 here = transform().Position();
        follower.SetLocalPosition((follower.Parent() ? follower.Parent()->InverseTransformPoint(here) : here) +
                                  item.posOffset);
    }
    // Scale and angles are compared as local values, so what the parents of either object add to
    // them is not taken into account.
    if (item.followScale) follower.SetLocalScale(transform().LocalScale() + item.scaleOffset);
    if (item.followAngle) follower.SetLocalEulerAngles(transform().LocalEulerAngles() + item.angleOffset);
}

} // namespace vorpel
