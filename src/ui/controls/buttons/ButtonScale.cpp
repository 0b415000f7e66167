/*
 * Scales a target between a resting and a pressed size as pointer events arrive. Press and release
 * both go through `ScaleTo`, which stops the running sequence and starts a new `Animate`, while
 * `Rest` sets the resting size at once. Both sizes are multiples of `ownScale`, so `Awake` has to
 * read that before anything is scaled.
 */
#include "ui/controls/buttons/ButtonScale.h"

#include "ui/controls/buttons/CurveManager.h"
#include "ui/controls/buttons/TButton.h"

namespace vorpel {

void ButtonScale::Describe(Class<ButtonScale, Behaviour>& c) {
    c.Doc(
        "Swells an object while a pointer presses it, unless the `TButton` beside it is locked, and lets it go back on "
        "release.");
    c.Field<&ButtonScale::from>("from", Authored)
        .Doc(
            "The scale at rest, as a multiple of the scale that the component's object wakes with; it returns on "
            "enabling, disabling and locking.");
    c.Field<&ButtonScale::to>("to", Authored)
        .Doc("The scale while pressed, as a multiple of the scale that the component's object wakes with.");
    c.Field<&ButtonScale::curveName>("curveName", Authored)
        .Doc(
            "The name of the `CurveManager` curve that the release follows; an empty or unknown name eases in and "
            "out.");
    c.Field<&ButtonScale::headTime>("headTime", Authored)
        .Doc("Seconds that the swell to `to` takes on a press, easing in and out.");
    c.Field<&ButtonScale::tailTime>("tailTime", Authored)
        .Doc("Seconds that the return to `from` takes when the pointer is released or leaves.");
    c.Field<&ButtonScale::target>("target", Authored)
        .Doc("The object that is scaled; the component's own object when empty.");
    c.Field<&ButtonScale::exculdeTimeScale>("exculdeTimeScale", Authored)
        .Doc("The swell goes by real time, so that a slowed or paused game leaves it alone.");
}
VORPEL_REGISTER(ButtonScale);

void ButtonScale::Awake() {
    ownScale = transform().LocalScale();
    if (!target) target = &gameObject();
    btn = gameObject().GetComponent<TButton>();
    if (!btn) return;
    const auto restWhenLocked = [this](bool isInteractable) {
        // The resting scale is set directly, because `ScaleTo` refuses to run once the button is
        // locked.
        if (!isInteractable) Rest();
    };
    btn->interactableChanged += {this, restWhenLocked};
}

void ButtonScale::OnPointerDown(PointerEventData&) {
    ScaleTo(to, headTime, CurveManager::Simple());
}

void ButtonScale::OnPointerUp(PointerEventData&) {
    ScaleTo(from, tailTime, CurveManager::GetCurveByName(curveName));
}

void ButtonScale::Rest() {
    // Stopped first, or a running `Animate` would write its own scale over this one on the next
    // frame.
    StopSequence(currentAnim);
    if (target) target->transform().SetLocalScale(from * ownScale);
}

void ButtonScale::ScaleTo(const Vector3& factor, float duration, std::shared_ptr<const AnimationCurve> curve) {
    if ((btn && !btn->Interactable()) || !target || !gameObject().ActiveInHierarchy()) return;
    StopSequence(currentAnim);
    // The factor works axis by axis: 1.1 on an own scale of 2 ends at 2.2.
    currentAnim = StartSequence(Animate(factor * ownScale, duration, std::move(curve)));
}

// The curve is held by value, so it lives as long as the sequence that reads it.
Sequence ButtonScale::Animate(Vector3 end, float duration, std::shared_ptr<const AnimationCurve> curve) {
    // Starting from the present scale lets a release halfway through the swell turn back without a
    // jump.
    const Vector3 start = target->transform().LocalScale();
    const double startTime = Now();
    // Tested again after each wait, as the target may have gone in the meantime.
    while (target) {
        const bool isOver = HasCome(startTime + duration, Now());
        // The last step reads the curve at exactly 1, however late the frame comes, and the scale
        // is written before the loop ends.
        const float share = curve->Evaluate(isOver ? 1 : static_cast<float>((Now() - startTime) / duration));
        target->transform().SetLocalScale(start * (1 - share) + end * share);
        if (isOver) break;
        co_await EndOfFrame{};
    }
}

} // namespace vorpel
