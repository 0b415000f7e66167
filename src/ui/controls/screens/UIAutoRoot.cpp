#include "ui/controls/screens/UIAutoRoot.h"

#include "engine/device/Screen.h"
#include "engine/render/ImageEffect.h"
#include "engine/world/World.h"
#include "ui/controls/layout/NotchAdjust.h"
#include "ui/controls/layout/ScreenShape.h"
#include "ui/controls/screens/UIAutoPath.h"

namespace vorpel {
namespace {

constexpr float canvasWidth = 750;

} // namespace

Static<Ref<UIAutoRoot>> UIAutoRoot::instance;

Static<std::vector<std::string>> UIAutoRoot::UIR_DEFINE{
    {"BgUI", "BasicUI", "MainUI", "PopupUI", "UpPopupUI", "TipsUI", "LoadingUI", "VeryTopUI"}};

Static<std::vector<std::string>> UIAutoRoot::UIR_PATH_DEFINE{
    {"LayerBottom/BgUI", "LayerBottom/BasicUI", "LayerBottom/MainUI", "LayerTop/PopupUI", "LayerTop/UpPopupUI",
     "LayerTop/TipsUI", "LayerTop/LoadingUI", "LayerTop/VeryTopUI"}};

void UIAutoRoot::Describe(Class<UIAutoRoot, Behaviour>& c) {
    c.Field<&UIAutoRoot::instance>("instance");
    c.Field<&UIAutoRoot::UIR_DEFINE>("UIR_DEFINE");
    c.Field<&UIAutoRoot::UIR_PATH_DEFINE>("UIR_PATH_DEFINE");
    c.Field<&UIAutoRoot::adjustRatio>("adjustRatio", Authored | Scripted);
    c.Field<&UIAutoRoot::canvasHeight>("canvasHeight", Authored | Scripted);
    c.Field<&UIAutoRoot::blurEffect>("blurEffect", Authored | Scripted);
    c.Method<&UIAutoRoot::GetInstance>("GetInstance");
    c.Method<&UIAutoRoot::IsWideScreen>("IsWideScreen");
    c.Method<&UIAutoRoot::GetLayerById>("GetLayerById");
}
VORPEL_REGISTER(UIAutoRoot);

void UIAutoRoot::GetInstance(GameObject& root) {
    instance = root.GetComponent<UIAutoRoot>();
}

bool UIAutoRoot::IsWideScreen() const {
    return ScreenRatio() > adjustRatio;
}

bool UIAutoRoot::UsesBands() const {
    return IsWideScreen() && World::IsPlaying();
}

Transform* UIAutoRoot::GetLayerById(const UIAutoPath& ui) const {
    const auto layer = childrenMap.find(ui.uiRoot);
    if (layer == childrenMap.end()) return nullptr;
    return (UsesBands() ? layer->second.Adjust : layer->second.Path).Get();
}

void UIAutoRoot::Awake() {
    if (*instance) Log::Warn("ui root must only one");
    instance = this;
    for (size_t i = 0; i < std::min(UIR_DEFINE->size(), UIR_PATH_DEFINE->size()); ++i) {
        Transform* layer = transform().Find((*UIR_PATH_DEFINE)[i]);
        childrenMap[(*UIR_DEFINE)[i]] = {layer, layer && UsesBands() ? &MakeBand(*layer) : nullptr};
    }
}

Transform& UIAutoRoot::MakeBand(Transform& layer) const {
    const Vector2 screen = Screen::Size();
    const float scale = std::min(screen.x / canvasWidth, DivideOr(screen.y, canvasHeight, screen.x / canvasWidth));
    const float bottom = (DivideOr(screen.y, scale, canvasHeight) - canvasHeight) / 2;
    const float top = *NotchAdjust::isNotch ? std::max(bottom, *NotchAdjust::notchWidth) : bottom;

    auto& band = GameObject::Create("Adjust", &layer).AddComponent<RectTransform>();
    band.SetAnchorMin(Vector2(0));
    band.SetAnchorMax(Vector2(1));
    band.SetOffsets({0, bottom}, {0, -top});
    return band;
}

} // namespace vorpel
