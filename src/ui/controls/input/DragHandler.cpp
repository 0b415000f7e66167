/*
 * Relays pointer events to script callbacks and tells a click from a drag. A press sets `isHand`
 * and clears `isDrag`, and a movement that reaches `onDrag` sets `isDrag`. The release clears only
 * `isHand`, so the click that follows can still see whether the press was dragged. Both flags are
 * up to date before the press and release callbacks run.
 */
#include "ui/controls/input/DragHandler.h"

namespace vorpel {

void DragHandler::Describe(Class<DragHandler, Behaviour>& c) {
    c.Doc("Hands an object's presses, drags and clicks to scripts. A press whose drag `onDrag` has heard is no click.");
    c.Field<&DragHandler::useDragThreshold>("useDragThreshold", Authored | Scripted)
        .Doc(
            "A drag begins only once the pointer has moved the event system's threshold; false begins it at the first "
            "movement.");
    c.Field<&DragHandler::onPointerDown>("onPointerDown", Writable)
        .Doc("`onPointerDown(event)` is called with the pointer's event data as a pointer presses the object.");
    c.Field<&DragHandler::onPointerUp>("onPointerUp", Writable)
        .Doc("`onPointerUp(event)` is called with the pointer's event data as the press is released.");
    c.Field<&DragHandler::onBeginDrag>("onBeginDrag", Writable)
        .Doc("`onBeginDrag(event)` is called with the pointer's event data as a drag of the object begins.");
    c.Field<&DragHandler::onDrag>("onDrag", Writable)
        .Doc(
            "`onDrag(event)` is called with the pointer's event data at each movement of a drag that began with a "
            "press on the object.");
    c.Field<&DragHandler::onEndDrag>("onEndDrag", Writable)
        .Doc("`onEndDrag(event)` is called with the pointer's event data as the drag ends.");
    c.Field<&DragHandler::onClick>("onClick", Writable)
        .Doc("`onClick()` is called for a click, unless `onDrag` heard a drag since the press.");
    c.Method<&DragHandler::OnPointerDown>("OnPointerDown")
        .Doc("event", "Begins a press and calls `onPointerDown`; the pointer system calls it.");
    c.Method<&DragHandler::OnPointerUp>("OnPointerUp")
        .Doc("event", "Ends the press and calls `onPointerUp`; the pointer system calls it.");
    c.Method<&DragHandler::OnPointerClick>("OnPointerClick")
        .Doc("event", "Calls `onClick` unless the press was dragged; the pointer system calls it.");
    c.Method<&DragHandler::OnInitializePotentialDrag>("OnInitializePotentialDrag")
        .Doc("event",
             "Gives `event` the `useDragThreshold` setting as a press may turn into a drag; the pointer system calls "
             "it.");
    c.Method<&DragHandler::OnBeginDrag>("OnBeginDrag")
        .Doc("event", "Calls `onBeginDrag`; the pointer system calls it.");
    c.Method<&DragHandler::OnDrag>("OnDrag").Doc(
        "event",
        "Calls `onDrag` while the object is pressed, and marks the press as no click; the pointer system calls it.");
    c.Method<&DragHandler::OnEndDrag>("OnEndDrag").Doc("event", "Calls `onEndDrag`; the pointer system calls it.");
}
VORPEL_REGISTER(DragHandler);

// Clearing `isDrag` here starts each press afresh: without it one drag would silence the clicks of
// all later presses.
void DragHandler::OnPointerDown(PointerEventData& event) {
    isHand = true;
    isDrag = false;
    onPointerDown(event);
}

// Leaves `isDrag` alone for `OnPointerClick` to read: press, movement, release and click give no
// `onClick` if `onDrag` heard the movement, while press, release and click give one.
void DragHandler::OnPointerUp(PointerEventData& event) {
    isHand = false;
    onPointerUp(event);
}

void DragHandler::OnPointerClick(PointerEventData&) {
    if (!isDrag) onClick();
}

void DragHandler::OnDrag(PointerEventData& event) {
    // Without an `onDrag` listener the movement does not mark the press, so an object that only
    // wants clicks still gets one after a drag. A movement after the release is dropped too.
    if (!onDrag || !isHand) return;
    onDrag(event);
    isDrag = true;
}

} // namespace vorpel
