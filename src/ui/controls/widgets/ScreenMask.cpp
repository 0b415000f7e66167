/*
 * Drives a shader that covers the screen except for a round hole. `Show` places the hole over a
 * world position and leaves the completion to a press of `maskBtn`, while `ShowEffect` centres it
 * and runs the completion when the animation ends. Both share `finishAction`, `isClock` and the
 * one running sequence, so a new call replaces the earlier one. The material and the pixel scale
 * come from `Awake`, which must have run before a hole is placed.
 */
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
    c.Doc(
        "Covers the screen but for a round hole, whose radius the `ShaderAnimation` on its object drives. It takes "
        "every press that it covers.");
    c.Field<&ScreenMask::maskBtn>("maskBtn", Authored | Scripted)
        .Doc(
            "The button that is moved into the spotlight; pressing it hides the mask and calls the `finish` of "
            "`Show`.");
    c.Field<&ScreenMask::isClock>("isClock", Authored)
        .Doc("Plays the hole's `ShaderAnimation` forward when true, backward when false; `ShowEffect` sets it.");
    c.Field<&ScreenMask::perfectWidth>("perfectWidth", Authored)
        .Doc(
            "The spotlight's radius in units of a 750 by 1344 screen, 100 by default; it is in pixels from the moment "
            "that the mask wakes.");
    c.Field<&ScreenMask::onClick>("onClick", Writable)
        .Doc("`onClick()` is called for each click on the mask itself, outside `maskBtn`.");
    c.Method<&ScreenMask::Show>("Show").Doc(
        "worldPos, width, clearColor, finish",
        "Shows a spotlight on `worldPos` that narrows to `width` units (the last width unless above 0), the mask clear "
        "if `clearColor`; `finish()` follows a press of `maskBtn`.");
    c.Method<&ScreenMask::ShowEffect>("ShowEffect")
        .Doc("isShow, finish",
             "Closes the hole at the screen's centre if `isShow`, else opens it, then calls `finish()`; later "
             "spotlights run the same way.");
    c.Method<&ScreenMask::OnPointerClick>("OnPointerClick")
        .Doc("event", "Calls `onClick`; the pointer system calls it for a click on the mask.");
    c.Method<&ScreenMask::OnPointerDown>("OnPointerDown")
        .Doc("event", "Takes the press and does nothing with it, so that it does not reach the objects above.");
}
VORPEL_REGISTER(ScreenMask);

void ScreenMask::Awake() {
    // The smaller scale counts: a screen of 1500 by 2016 gives 2 and 1.5, so `asp` is 1.5 and a
    // radius of 100 becomes 150 pixels. The size is read once, so a later change of resolution is
    // not followed.
    const Vector2 scales = Screen::Size() / maskReferenceSize;
    asp = std::min(scales.x, scales.y);
    perfectWidth *= asp;
    mat = Material::OfShader("Unlit/ScreenMask");
    mat->SetFloat("blur", holeEdgePixels);
    mat->SetFloat("width", perfectWidth);
    // Kept here because `Show` may overwrite the colour with a clear one.
    normalColor = GetColor();
    if (maskBtn) maskBtn->onPointerDown = {this, &ScreenMask::OnButtonPressed};
}

void ScreenMask::OnButtonPressed() {
    // Hidden before the completion runs, so that a completion which calls `Show` again leaves the
    // mask visible.
    gameObject().SetActive(false);
    finishAction();
}

void ScreenMask::Show(const Vector3& worldPos, float width, bool clearColor, Callback<void()> finish) {
    // This holds before waking too: `asp` is still 1 then, and `Awake` multiplies the radius
    // afterwards. At a scale of 1.5, a width of 100 ends as 150 either way.
    if (width > 0) perfectWidth = asp * width;
    raycastTarget = true;
    gameObject().SetActive(true);
    // Activating the object wakes it unless a parent is inactive. Without waking there is no
    // material to place the hole with.
    if (!HasWoken()) throw Error("The mask \"{}\" lies below an inactive object", Name());
    SetColor(clearColor ? Color(0, 0, 0, 0) : normalColor);
    finishAction = std::move(finish);
    // The point is turned into the mask's own space, which is right as a local position for a
    // button directly below the mask.
    if (maskBtn) maskBtn->transform().SetLocalPosition(transform().InverseTransformPoint(worldPos));
    PlaceHole(WorldToScreenPoint(worldPos, Required(*this, GetCanvas(), "canvas").EventCamera()));
    // A radius of 150 pixels starts at 450. If the last `ShowEffect` opened the hole, `isClock` is
    // false and the spotlight widens instead.
    Restart(AnimateHole(spotlightStartFactor * perfectWidth, perfectWidth));
}

void ScreenMask::ShowEffect(bool isShow, Callback<void()> finish) {
    isClock = isShow;
    gameObject().SetActive(true);
    // Replaces the completion of an earlier `Show`, which is then not called.
    finishAction = std::move(finish);
    Restart(RunEffect());
}

Sequence ScreenMask::RunEffect() {
    PlaceHole(Screen::Size() / 2.0f);
    // The ends are the same for closing and opening; `isClock` decides which way they are run
    // through.
    co_await AnimateHole(wideOpenRadius, 0);
    // The mask stays active after this, so hiding it is left to the completion or the caller.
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
    // Looked up at the first animation and kept for the later ones.
    if (!shaderAnimation) shaderAnimation = gameObject().GetComponent<ShaderAnimation>();
    ShaderAnimation& animation = Required(*this, shaderAnimation, "ShaderAnimation");
    animation.mat = mat;
    animation.fromF = from;
    animation.toF = to;
    animation.isClock = isClock;
    // Waiting for the end here is what holds back the completion in `RunEffect`.
    co_await animation.YieldPlay();
}

} // namespace vorpel
