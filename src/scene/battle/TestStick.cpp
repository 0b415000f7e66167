/*
 * Runs an on-screen stick that is visible only between press and release. A press reports its
 * screen position, shows `stick` and looks up its knob; drags then move the knob within a circle
 * and report its place, and a release hides the stick and reports where it happened. `OnDrag`
 * relies on the transforms that `OnPointerDown` stores, so a press has to come first.
 */
#include "scene/battle/TestStick.h"

#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/world/Required.h"

namespace vorpel {

namespace {

/// How far the knob can leave the middle, in the stick's own units.
constexpr float knobRadius = 80;

} // namespace

void TestStick::Describe(Class<TestStick, UIBehaviour>& c) {
    c.Doc(
        "A plain stick that shows while its object is pressed; its knob is the child `joyStick` of `stick`, and goes "
        "80 units from the middle at most.");
    c.Method<&TestStick::OnPointerDown>("OnPointerDown")
        .Doc("event",
             "Calls `startCallBack` with the press's screen position, then shows `stick` with its knob in the middle.");
    c.Method<&TestStick::DoPointerDown>("DoPointerDown")
        .Doc(
            "Acts as if the object had been pressed: selects it and sends it a press and the beginning of a drag, at "
            "the screen's bottom left corner.");
    // The event is taken as a pointer and never read, so a script may pass nil here and to
    // `OnEndDrag`.
    c.Method("OnBeginDrag", [](TestStick&, PointerEventData*) {
     }).Doc("event", "Does nothing; the press has shown the stick.");
    c.Method<&TestStick::OnDrag>("OnDrag").Doc("event",
                                               "Moves the knob towards `event`'s position, 80 units from the middle at "
                                               "most, and calls `dragCallBack` with its place.");
    c.Method("OnEndDrag", [](TestStick&, PointerEventData*) {
     }).Doc("event", "Does nothing; letting go hides the stick.");
    c.Method<&TestStick::OnPointerUp>("OnPointerUp")
        .Doc("event",
             "Hides `stick` and calls `endDragCallBack` with the screen position where the pointer was let go.");
    c.Field<&TestStick::stick>("stick", Authored | Scripted)
        .Doc(
            "The stick's object, shown while pressed, with the knob `joyStick` as its child; a press without it is an "
            "error.");
    c.Field<&TestStick::canvas>("canvas", Authored | Scripted)
        .Doc("The canvas whose event camera turns screen positions into the stick's; a drag without it is an error.");
    c.Field<&TestStick::dragCallBack>("dragCallBack", Writable)
        .Doc(
            "Called at each move of a drag with the knob's place in the stick's own units, 80 from the middle at "
            "most.");
    c.Field<&TestStick::endDragCallBack>("endDragCallBack", Writable)
        .Doc("Called with the screen position, in pixels, where the pointer was let go.");
    c.Field<&TestStick::startCallBack>("startCallBack", Writable)
        .Doc("Called with the screen position, in pixels, where the object was pressed.");
}
VORPEL_REGISTER(TestStick);

// No release is sent to match this press, so the stick stays visible until `OnPointerUp` is
// called.
void TestStick::DoPointerDown() {
    const auto event = std::make_shared<PointerEventData>();
    event->pointerPress = &gameObject();
    EventSystem::Select(&gameObject());
    SendEvent(&gameObject(), &IPointerDownHandler::OnPointerDown, *event);
    SendEvent(&gameObject(), &IBeginDragHandler::OnBeginDrag, *event);
}

void TestStick::OnPointerDown(PointerEventData& event) {
    // The callback runs before `stick` is checked, so a script may still assign the stick from
    // within it.
    startCallBack(event.position);
    Required(*this, stick, "stick").SetActive(true);
    stickRect = &stick->transform();
    // The knob is looked up by name at each press, so a `stick` that was replaced since the last
    // one is picked up.
    joyStick = stickRect->Find("joyStick");
    stickRect->SetLocalPosition({});
    Required(*this, joyStick, "joyStick below its stick").SetLocalPosition({});
}

void TestStick::OnDrag(PointerEventData& event) {
    if (!stickRect || !joyStick) return; // It has not been pressed.
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    // A screen point that cannot be converted counts as the stick's middle.
    const Vector2 point = ScreenPointToLocalPoint(*stickRect, event.position, camera).value_or(Vector2());
    // The direction is kept and the length capped: (120, 160) is 200 long and becomes (48, 64),
    // while (30, 40) is 50 long and stays as it is.
    const Vector2 knob = Normalized(point) * std::min(glm::length(point), knobRadius);
    joyStick->SetLocalPosition({knob, 0});
    dragCallBack(knob);
}

void TestStick::OnPointerUp(PointerEventData& event) {
    // The stick is already hidden when the callback runs. `stickRect` and `joyStick` keep their
    // values until the next press.
    Required(*this, stick, "stick").SetActive(false);
    endDragCallBack(event.position);
}

} // namespace vorpel
