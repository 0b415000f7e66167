#include "ui/controls/widgets/ScreenMask.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"
#include "ui/controls/animation/MaterialTweens.h"
#include "ui/controls/buttons/TButton.h"

namespace vorpel {
namespace {

constexpr Vector2 maskReferenceSize{750, 1344};
constexpr float holeEdgePixels = 3;
constexpr float spotlightStartFactor = 3;

/// A hole at the centre that leaves nothing of a phone's screen covered.
constexpr float wideOpenRadius = 1800;

} // namespace

void ScreenMask::Describe(Class<ScreenMask, UIImage>& c) {
    c.Field<&ScreenMask::maskBtn>("maskBtn", Authored | Scripted);
    c.Field<&ScreenMask::isClock>("isClock", Authored);
    c.Field<&ScreenMask::perfectWidth>("perfectWidth", Authored);
    c.Field<&ScreenMask::onClick>("onClick", Writable);
    c.Method<&ScreenMask::Show>("Show");
    c.Method<&ScreenMask::ShowEffect>("ShowEffect");
    c.Method<&ScreenMask::OnPointerClick>("OnPointerClick");
    c.Method<&ScreenMask::OnPointerDown>("OnPointerDown");
}
VORPEL_REGISTER(ScreenMask);

void ScreenMask::Awake() {
    const Vector2 scales = Screen::Size() / maskReferenceSize;
    asp = std::min(scales.x, scales.y);
    perfectWidth *= asp;
    mat = Material::OfShader("Unlit/ScreenMask");
    mat->SetFloat("blur", holeEdgePixels);
    mat->SetFloat("width", perfectWidth);
    normalColor = GetColor();
    if (maskBtn) maskBtn->onPointerDown = {this, &ScreenMask::OnButtonPressed};
}

void ScreenMask::OnButtonPressed() {
    gameObject().SetActive(false);
    finishAction();
}

void ScreenMask::Show(const Vector3& worldPos, float width, bool clearColor, Callback<void()> finish) {
    if (width > 0) perfectWidth = asp * width;
    raycastTarget = true;
    gameObject().SetActive(true);
    if (!HasWoken()) throw Error("The mask \"{}\" lies below an inactive object", Name());
    SetColor(clearColor ? Color(0, 0, 0, 0) : normalColor);
    finishAction = std::move(finish);
    if (maskBtn) maskBtn->transform().SetLocalPosition(transform().InverseTransformPoint(worldPos));
    PlaceHole(WorldToScreenPoint(worldPos, Required(*this, GetCanvas(), "canvas").EventCamera()));
    Restart(AnimateHole(spotlightStartFactor * perfectWidth, perfectWidth));
}

void ScreenMask::ShowEffect(bool isShow, Callback<void()> finish) {
    isClock = isShow;
    gameObject().SetActive(true);
    finishAction = std::move(finish);
    Restart(RunEffect());
}

Sequence ScreenMask::RunEffect() {
    PlaceHole(Screen::Size() / 2.0f);
    co_await AnimateHole(wideOpenRadius, 0);
    finishAction();
}

// An effect that went on would run the completion of the one that has replaced it.
void ScreenMask::Restart(Sequence sequence) {
    StopSequence(running);
    running = StartSequence(std::move(sequence));
}

void ScreenMask::PlaceHole(Vector2 screenPoint) {
    mat->SetFloat("posX", screenPoint.x);
    mat->SetFloat("posY", screenPoint.y);
}

Sequence ScreenMask::AnimateHole(float from, float to) {
    if (!shaderAnimation) shaderAnimation = gameObject().GetComponent<ShaderAnimation>();
    ShaderAnimation& animation = Required(*this, shaderAnimation, "ShaderAnimation");
    animation.mat = mat;
    animation.fromF = from;
    animation.toF = to;
    animation.isClock = isClock;
    co_await animation.YieldPlay();
}

} // namespace vorpel
