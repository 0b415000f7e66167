/*
 * Joins dragging within a canvas, pressure reports and clicks on one button. `isHeld` runs from a
 * press to its release or exit and gates the pressure loop in `Update`; `isDraging` runs from the
 * beginning to the end of a drag and gates clicks. The canvas supplies the camera for turning
 * screen points into local ones, and the size that limits the drag.
 */
#include "ui/controls/buttons/THoverButton.h"

#include "engine/device/Input.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

/// The share of a screen's greatest pressure that counts as a full press.
constexpr float fullPressShare = 0.8f;

} // namespace

void THoverButton::Describe(Class<THoverButton, TButton>& c) {
    c.Doc(
        "A button that the player can drag about its canvas, and that reports how hard it is pressed; a click that "
        "ends a drag is not a click.");
    c.Field<&THoverButton::pressureChange>("pressureChange", Writable)
        .Doc(
            "`pressureChange(pressure)` is called every frame that the button is held, for each touch on it, with its "
            "pressure: 0 to 1, reached at four fifths of the greatest.");
    c.Field<&THoverButton::restoreEvent>("restoreEvent", Writable)
        .Doc("`restoreEvent()` is called as the button is enabled and as a press ends or the pointer leaves.");
    c.Method<&THoverButton::OnBeginDrag>("OnBeginDrag")
        .Doc("event",
             "Marks the button as dragged, so that the release that ends the drag is no click; the pointer system "
             "calls it.");
    c.Method<&THoverButton::OnDrag>("OnDrag").Doc(
        "event", "Moves the button under the pointer, kept inside its canvas; the pointer system calls it.");
    c.Method<&THoverButton::OnEndDrag>("OnEndDrag")
        .Doc("event", "Ends the drag, so that the next release may click again; the pointer system calls it.");
}
VORPEL_REGISTER(THoverButton);

void THoverButton::Awake() {
    TButton::Awake();
    canvas = gameObject().GetComponentInParent<Canvas>();
}

// A script may give the button its parent only after it has woken.
Canvas& THoverButton::HomeCanvas() {
    if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
    return Required(*this, canvas, "canvas");
}

void THoverButton::OnEnable() {
    restoreEvent();
    TButton::OnEnable();
}

// It will not hear the end of a press or drag that is under way.
void THoverButton::OnDisable() {
    isHeld = false;
    isDraging = false;
    TButton::OnDisable();
}

// Needs a press first: a finger that slides onto the button reports nothing, and one that slides
// off and back must press again.
void THoverButton::Update() {
    if (!isHeld || !Input::TouchPressureSupported()) return;
    const Camera* camera = HomeCanvas().EventCamera();
    for (const Touch& touch : Input::Touches()) {
        // `pressureChange` may destroy the button, so its life is checked again for each touch
        // before its transform is used.
        if (!IsAlive() || !RectContainsScreenPoint(rectTransform(), touch.position, camera)) continue;
        // With a greatest pressure of 5 the full press is 4: a touch of 2 reports 0.5, and one of
        // 4.5 is capped at 4 and reports 1. The fallback of 0 is for a greatest pressure of 0.
        const float full = fullPressShare * touch.maximumPossiblePressure;
        pressureChange(DivideOr(std::min(full, touch.pressure), full, 0));
    }
}

void THoverButton::OnDrag(PointerEventData&) {
    const Transform* parent = transform().Parent();
    if (!parent) return;
    Canvas& home = HomeCanvas();
    const auto point = ScreenPointToLocalPoint(*parent, Input::MousePosition(), home.EventCamera());
    if (!point) return;
    // Half the difference in size is the way to either side: a canvas 1000 wide and a button 200
    // wide give 400, so x stays from -400 to 400.
    const Vector2 reach = (home.rectTransform().SizeDelta() - rectTransform().SizeDelta()) / 2.0f;
    rectTransform().SetAnchoredPosition({Clamp(point->x, -reach.x, reach.x), Clamp(point->y, -reach.y, reach.y)});
}

void THoverButton::OnPointerDown(PointerEventData& event) {
    isHeld = true;
    TButton::OnPointerDown(event);
}

void THoverButton::OnPointerUp(PointerEventData& event) {
    EndPress();
    TButton::OnPointerUp(event);
}

void THoverButton::OnPointerExit(PointerEventData& event) {
    EndPress();
    TButton::OnPointerExit(event);
}

// Release and exit both come here, so a press that leaves the button before its release can call
// `restoreEvent` twice.
void THoverButton::EndPress() {
    isHeld = false;
    restoreEvent();
}

// Counts on the click arriving before `OnEndDrag`, while `isDraging` is still set.
void THoverButton::OnPointerClick(PointerEventData& event) {
    if (!isDraging) TButton::OnPointerClick(event);
}

} // namespace vorpel
