/*
 * Binds the record of one pointer to scripts, so that script handlers and C++ work on the same
 * data. The code only describes: it gives a constructor and binds the fields by member pointer,
 * with no setter that would check or react to a write. Positions are in screen pixels, and the
 * object and camera references may be empty.
 */
#include "engine/toolkit/base/PointerEventData.h"

#include "engine/render/Camera.h"

namespace vorpel {

void PointerEventData::Describe(Class<PointerEventData, Record>& c) {
    c.Doc("The state of the mouse or of one finger, as the pointer handlers of its press, drag and click receive it.");
    // Scripts may pass the event system, which an event has no use for.
    c.Constructor([](const Value&) { return std::make_shared<PointerEventData>(); })
        .Defaults(Value())
        .Doc("eventSystem", "Makes a blank event for the mouse; `eventSystem` is taken and ignored.");
    // A blank event stands for the mouse: by the member defaults `pointerId` is -1, the objects
    // and cameras are empty, `dragging` is false and `useDragThreshold` is true.
    c.Field<&PointerEventData::pointerId>("pointerId").Doc("-1 for the mouse; a finger has its touch's id.");
    c.Field<&PointerEventData::position>("position")
        .Doc("Where the pointer is, in pixels from the bottom left of the screen.");
    c.Field<&PointerEventData::delta>("delta").Doc(
        "How far it moved since the frame before, in pixels; zero on the press.");
    c.Field<&PointerEventData::pressPosition>("pressPosition")
        .Doc("Where it went down, in screen pixels; a drag begins 10 pixels from here.");
    c.Field<&PointerEventData::pointerEnter>("pointerEnter")
        .Doc("The object of the graphic, or collider, that it is over; nil over nothing.");
    // For a label inside a button this is the label, while `pointerPress` is the button if only
    // that handles presses.
    c.Field<&PointerEventData::rawPointerPress>("rawPointerPress")
        .Doc("The object of the graphic, or collider, that it went down on; nil once released.");
    c.Field<&PointerEventData::pointerPress>("pointerPress")
        .Doc("Whom the press belongs to: the nearest down handler, else click handler; nil once a drag took it.");
    c.Field<&PointerEventData::pointerClick>("pointerClick")
        .Doc("Who gets the click on release; nil once a drag on another object has cancelled it.");
    c.Field<&PointerEventData::pointerDrag>("pointerDrag")
        .Doc("The nearest object with a drag or end-drag handler from the pressed one upward, which gets the drag.");
    c.Field<&PointerEventData::enterEventCamera>("enterEventCamera")
        .Doc("The camera of the canvas or raycaster that was hit; nil for a screen overlay.");
    // Kept apart from `enterEventCamera` because the pointer may move onto a canvas with another
    // camera during a press. `pressPosition` has to be converted with the camera of its own
    // moment.
    c.Field<&PointerEventData::pressEventCamera>("pressEventCamera")
        .Doc("The `enterEventCamera` at the moment of the press.");
    c.Field<&PointerEventData::dragging>("dragging").Doc("True from the begin-drag until the release.");
    c.Field<&PointerEventData::useDragThreshold>("useDragThreshold")
        .Doc(
            "Set on each press; cleared, as an initialise-drag handler may do, the drag begins with the slightest "
            "move.");
}
VORPEL_REGISTER_TOOLKIT(PointerEventData);

} // namespace vorpel
