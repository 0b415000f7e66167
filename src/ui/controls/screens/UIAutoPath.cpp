/*
 * Moves its object under a layer of the UI root, at the sibling index that keeps the parked
 * objects sorted. Enabling the object calls `SetParent`, which asks `UIAutoRoot` for the layer and
 * `PlaceAmong` for the index. While there is no root, `SetParent` and `Retry` call each other in
 * turn until one has woken.
 */
#include "ui/controls/screens/UIAutoPath.h"

#include "core/registry/YieldHelper.h"
#include "ui/controls/screens/UIAutoRoot.h"

namespace vorpel {
namespace {

constexpr float parkingRetryDelay = 0.1f;

} // namespace

void UIAutoPath::Describe(Class<UIAutoPath, Behaviour>& c) {
    c.Doc(
        "Parks its object in a layer of the UI root whenever it is enabled, ordered among the other parked objects by "
        "`uiLayer`.");
    c.Field<&UIAutoPath::uiRoot>("uiRoot", Authored | Scripted)
        .Doc("The name of the layer to park in, one of `UIAutoRoot.UIR_DEFINE`; `BasicUI` by default.");
    c.Field<&UIAutoPath::uiLayer>("uiLayer", Authored | Scripted)
        .Doc(
            "Orders the object among those parked in its layer: lower values go first, further back; a newcomer goes "
            "after its equals.");
    c.Field<&UIAutoPath::bSet>("bSet").Doc(
        "True once the object has been parked; a later parking that fails leaves it true.");
    c.Method<&UIAutoPath::SetParent>("SetParent")
        .Doc(
            "Parks the object now, keeping its local placement. Without a UI root it warns and tries again every 0.1 "
            "seconds, hidden or not.");
}
VORPEL_REGISTER(UIAutoPath);

void UIAutoPath::SetParent() {
    // Keeps at most one retry waiting, however often the object is enabled without a root.
    StopSequence(retry);
    if (!*UIAutoRoot::instance) {
        Log::Warn("UIAutoPath.instance is null");
        // Not hosted here, since it goes on while the object is hidden.
        retry = YieldHelper::StartYield(Retry());
        return;
    }
    Transform* layer = (*UIAutoRoot::instance)->GetLayerById(*this);
    // Unlike a missing root, a missing layer is not tried again: the object stays under its old
    // parent.
    if (!layer) return Log::Warn("UIAutoPath.Layer {} is null", uiRoot);

    const int index = PlaceAmong(*layer);
    transform().SetParent(layer, false);
    transform().SetSiblingIndex(index);
    bSet = true;
}

Sequence UIAutoPath::Retry() {
    co_await Seconds{parkingRetryDelay};
    SetParent();
}

int UIAutoPath::PlaceAmong(const Transform& layer) const {
    int index = 0;
    for (const Transform* child : layer.Children()) {
        // Among objects of 10, 50 and 100, a new 50 passes the first two and stops at the 100,
        // which gives index 2.
        const auto* parked = child->gameObject().GetComponent<UIAutoPath>();
        if (parked && uiLayer < parked->uiLayer) break;
        if (parked && child != &transform()) ++index;
    }
    return index;
}

} // namespace vorpel
