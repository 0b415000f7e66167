/*
 * Finds the UI's layers as it wakes and then tells each `UIAutoPath` which transform to park
 * under. `Awake` pairs the two static lists by position into `childrenMap`, and on a tall screen
 * in play it also has `MakeBand` add a band to each layer it finds. `GetLayerById` reads that map
 * and picks the band or the layer itself.
 */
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
    c.Doc(
        "The root of all UI, with its eight named layers. On a tall screen each layer gets a child, `Adjust`, that "
        "keeps the UI within a centred band of the reference height, clear of the notch.");
    c.Field<&UIAutoRoot::instance>("instance")
        .Doc("The UI root that woke last, or that `GetInstance` named; nil before one wakes.");
    c.Field<&UIAutoRoot::UIR_DEFINE>("UIR_DEFINE")
        .Doc(
            "The names of the layers from the bottom up, which `UIAutoPath.uiRoot` uses: `BgUI` to `VeryTopUI`; read "
            "as a root wakes.");
    c.Field<&UIAutoRoot::UIR_PATH_DEFINE>("UIR_PATH_DEFINE")
        .Doc(
            "The layers' paths below the root, in the order of `UIR_DEFINE`: `LayerBottom/BgUI` to "
            "`LayerTop/VeryTopUI`; read as a root wakes.");
    c.Field<&UIAutoRoot::adjustRatio>("adjustRatio", Authored | Scripted)
        .Doc(
            "A screen whose height exceeds this many widths is tall, and its layers get `Adjust` bands; 2 by default.");
    c.Field<&UIAutoRoot::canvasHeight>("canvasHeight", Authored | Scripted)
        .Doc(
            "The reference height of the UI in canvas units, 1500 by default, which a tall screen's bands keep (at a "
            "width of 750).");
    c.Field<&UIAutoRoot::blurEffect>("blurEffect", Authored | Scripted)
        .Doc("Not read by the root: an image effect kept here for scripts to find.");
    c.Method<&UIAutoRoot::GetInstance>("GetInstance")
        .Doc("root", "Makes the `UIAutoRoot` on `root` the instance; nil if `root` has none.");
    c.Method<&UIAutoRoot::IsWideScreen>("IsWideScreen")
        .Doc(
            "True for a tall screen, whose height exceeds `adjustRatio` widths; despite the name, not for a wide one.");
    c.Method<&UIAutoRoot::GetLayerById>("GetLayerById")
        .Doc("ui",
             "Where `ui` parks: its layer's `Adjust` band on a tall screen in play, else the layer; nil for an unknown "
             "or missing layer.");
}
VORPEL_REGISTER(UIAutoRoot);

void UIAutoRoot::GetInstance(GameObject& root) {
    instance = root.GetComponent<UIAutoRoot>();
}

bool UIAutoRoot::IsWideScreen() const {
    // The ratio is height over width: 1080 by 2400 gives 2.22, which is tall by default, while
    // 1080 by 1920 gives 1.78. Exactly 2 is not tall.
    return ScreenRatio() > adjustRatio;
}

// `Awake` creates bands by this test and `GetLayerById` picks them by it, so a change to the
// condition must stay common to both.
bool UIAutoRoot::UsesBands() const {
    return IsWideScreen() && World::IsPlaying();
}

Transform* UIAutoRoot::GetLayerById(const UIAutoPath& ui) const {
    const auto layer = childrenMap.find(ui.uiRoot);
    if (layer == childrenMap.end()) return nullptr;
    return (UsesBands() ? layer->second.Adjust : layer->second.Path).Get();
}

void UIAutoRoot::Awake() {
    // A second root only warns and still takes over: later parkings go to it, while objects parked
    // before stay where they are.
    if (*instance) Log::Warn("ui root must only one");
    instance = this;
    for (size_t i = 0; i < std::min(UIR_DEFINE->size(), UIR_PATH_DEFINE->size()); ++i) {
        Transform* layer = transform().Find((*UIR_PATH_DEFINE)[i]);
        // A layer that is not found still gets an entry, with both references null, so that
        // looking it up gives null just as an unknown name does.
        childrenMap[(*UIR_DEFINE)[i]] = {layer, layer && UsesBands() ? &MakeBand(*layer) : nullptr};
    }
}

Transform& UIAutoRoot::MakeBand(Transform& layer) const {
    const Vector2 screen = Screen::Size();
    // Screen pixels to a canvas unit, the smaller of the two fits, so that the whole reference
    // area is visible. For 1080 by 2400 that is the smaller of 1.44 and 1.6, so 1.44.
    const float scale = std::min(screen.x / canvasWidth, DivideOr(screen.y, canvasHeight, screen.x / canvasWidth));
    // Half of the height left over: 2400 / 1.44 is 1666.7 units, of which 1500 are kept, so 83.3
    // remain at each end.
    const float bottom = (DivideOr(screen.y, scale, canvasHeight) - canvasHeight) / 2;
    // The notch only ever raises the top inset. With one of 100 units the band above runs from
    // 83.3 to 100 below the top, and is 1483.3 tall.
    const float top = *NotchAdjust::isNotch ? std::max(bottom, *NotchAdjust::notchWidth) : bottom;

    auto& band = GameObject::Create("Adjust", &layer).AddComponent<RectTransform>();
    band.SetAnchorMin(Vector2(0));
    band.SetAnchorMax(Vector2(1));
    // The anchors span the layer, so the offsets act as insets; the upper one is negative because
    // it counts inward from the top edge.
    band.SetOffsets({0, bottom}, {0, -top});
    return band;
}

} // namespace vorpel
