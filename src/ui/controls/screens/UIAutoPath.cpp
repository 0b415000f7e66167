#include "ui/controls/screens/UIAutoPath.h"

#include "core/registry/YieldHelper.h"
#include "ui/controls/screens/UIAutoRoot.h"

namespace vorpel {
namespace {

constexpr float parkingRetryDelay = 0.1f;

} // namespace

void UIAutoPath::Describe(Class<UIAutoPath, Behaviour>& c) {
    c.Field<&UIAutoPath::uiRoot>("uiRoot", Authored | Scripted);
    c.Field<&UIAutoPath::uiLayer>("uiLayer", Authored | Scripted);
    c.Field<&UIAutoPath::bSet>("bSet");
    c.Method<&UIAutoPath::SetParent>("SetParent");
}
VORPEL_REGISTER(UIAutoPath);

void UIAutoPath::SetParent() {
    StopSequence(retry);
    if (!*UIAutoRoot::instance) {
        Log::Warn("UIAutoPath.instance is null");
        // Not hosted here, since it goes on while the object is hidden.
        retry = YieldHelper::StartYield(Retry());
        return;
    }
    Transform* layer = (*UIAutoRoot::instance)->GetLayerById(*this);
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
        const auto* parked = child->gameObject().GetComponent<UIAutoPath>();
        if (parked && uiLayer < parked->uiLayer) break;
        if (parked && child != &transform()) ++index;
    }
    return index;
}

} // namespace vorpel
