/*
 * Turns a press, its drags and its release into a swipe that closes a view. The press decides
 * whether the gesture counts, the drags move the view, and the release starts a tween to one end
 * or the other. `isHand` carries the press's decision to the later events, and `slide` holds the
 * running tween so that a new drag or slide can stop it. Whatever moves the view also calls
 * `MoveBackView`, which derives the other view's place from it. `Start` must have run first, since
 * it notes the height that both views keep.
 */
#include "ui/controls/input/GestureRecognizer.h"

#include "engine/device/Screen.h"
#include "engine/tween/Tween.h"

namespace vorpel {
namespace {

/// How far the view behind moves for each unit that the view does.
constexpr float backViewParallax = 0.25f;

/// A release with more pixels to the right in its last frame closes the view from anywhere.
constexpr float closingFlick = 5;

// A slide over part of the width takes the same part of this time, so the speed is constant.
constexpr float secondsForFullWidth = 0.4f;

} // namespace

void GestureRecognizer::Describe(Class<GestureRecognizer, UIBehaviour>& c) {
    c.Doc("Closes a view with a swipe from the screen's left edge, while the view behind it slides in more slowly.");
    c.Field<&GestureRecognizer::DragStart>("DragStart", Authored | Scripted)
        .Doc(
            "The share of the screen's width, from its left edge, in which a press may begin the swipe; 0.1 by "
            "default.");
    c.Field<&GestureRecognizer::backRt>("backRt", Authored | Scripted)
        .Doc("The view behind, which moves a quarter as far as the view; without one there is no gesture.");
    c.Field<&GestureRecognizer::resolutionWidth>("resolutionWidth", Authored)
        .Doc(
            "The view's width in canvas units: the swipe reaches it at most, and past half of it a release closes the "
            "view.");
    c.Field<&GestureRecognizer::ViewDisappear>("ViewDisappear", Writable)
        .Doc("`ViewDisappear()` is called when the view has slid out after a swipe.");
    c.Method<&GestureRecognizer::OnPointerDown>("OnPointerDown")
        .Doc("event",
             "Begins a swipe if `event`'s position is within `DragStart` of the left edge; the pointer system calls "
             "it.");
    c.Method<&GestureRecognizer::OnDrag>("OnDrag").Doc(
        "event", "Moves the view across with the pointer, and the view behind with it; the pointer system calls it.");
    c.Method<&GestureRecognizer::OnPointerUp>("OnPointerUp")
        .Doc("event",
             "Slides the view out past halfway or after a flick to the right, else back; the pointer system calls it.");
}
VORPEL_REGISTER(GestureRecognizer);

void GestureRecognizer::OnPointerDown(PointerEventData& event) {
    // Each press decides afresh: on a screen 1000 pixels wide with a share of 0.1, a press at 100
    // counts and one at 101 does not.
    isHand = event.position.x <= DragStart * Screen::Size().x;
}

void GestureRecognizer::OnDrag(PointerEventData& event) {
    if (!isHand || !backRt) return;
    // A slide still running from an earlier release would go on writing the position against the
    // drag.
    StopSlide();
    const float x = rectTransform().AnchoredPosition().x + event.delta.x;
    rectTransform().SetAnchoredPosition({Clamp(x, 0.0f, static_cast<float>(resolutionWidth)), restY});
    MoveBackView();
}

void GestureRecognizer::OnPointerUp(PointerEventData& event) {
    // The flag is cleared even when there is no view behind, so one press gives at most one slide.
    if (!std::exchange(isHand, false) || !backRt) return;
    // The division is between integers: a width of 751 also gives 375. A view at exactly 375
    // slides back unless the flick decides otherwise.
    const int halfway = resolutionWidth / 2;
    if (rectTransform().AnchoredPosition().x > static_cast<float>(halfway) || event.delta.x > closingFlick) {
        SlideTo(static_cast<float>(resolutionWidth)).OnComplete({this, [this] { ViewDisappear(); }});
    } else {
        SlideTo(0);
    }
}

// Stops the running slide before measuring the way, so that the new one starts from where the view
// really is. From 600 to 750 the way is 150, which takes 150 * 0.4 / 750 = 0.08 seconds. The
// caller may add its own completion to the returned tween.
Tween& GestureRecognizer::SlideTo(float x) {
    StopSlide();
    const float way = std::abs(x - rectTransform().AnchoredPosition().x);
    slide = Tween::LocalX(gameObject(), x, DivideOr(way * secondsForFullWidth, static_cast<float>(resolutionWidth), 0));
    return slide->OnUpdate({this, [this](float) { MoveBackView(); }});
}

void GestureRecognizer::StopSlide() {
    // The member is emptied before `Stop` runs, so it no longer refers to a tween that is being
    // stopped.
    if (slide) std::exchange(slide, nullptr)->Stop();
}

void GestureRecognizer::MoveBackView() {
    // With a width of 750, the view behind stands at -187.5 while the view is at 0, and reaches 0
    // as the view reaches 750.
    const float left = rectTransform().AnchoredPosition().x - static_cast<float>(resolutionWidth);
    // Tested here too, since a slide calls this on later frames, when the reference may have gone.
    if (backRt) backRt->SetAnchoredPosition({left * backViewParallax, restY});
}

} // namespace vorpel
