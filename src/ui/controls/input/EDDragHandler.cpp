/*
 * Splits drags between a script and a scroll area. The choice is made while `onBeginDrag` runs and
 * is kept in `isAcceptDrag`; the movements and the end then follow it, either to this component's
 * own callbacks or to the receiver. A drag that the script does not keep is dropped if there is no
 * receiver.
 */
#include "ui/controls/input/EDDragHandler.h"

#include "ui/controls/input/EDDragReceiver.h"

namespace vorpel {

void EDDragHandler::Describe(Class<EDDragHandler, Behaviour>& c) {
    c.Doc(
        "For something that can be dragged out of a scroll area. As a drag begins a script decides whether to keep it; "
        "if not, it goes to the nearest `EDDragReceiver` above.");
    c.Field<&EDDragHandler::onBeginDrag>("onBeginDrag", Writable)
        .Doc(
            "`onBeginDrag(event, direction)` is called as a drag begins, with the event data and the unit vector from "
            "the press; call `AcceptDrag` in it to keep the drag.");
    c.Field<&EDDragHandler::onDrag>("onDrag", Writable)
        .Doc("`onDrag(event)` is called with the event data at each movement of a drag that was kept.");
    c.Field<&EDDragHandler::onEndDrag>("onEndDrag", Writable)
        .Doc("`onEndDrag(event)` is called with the event data as a drag that was kept ends.");
    c.Method<&EDDragHandler::AcceptDrag>("AcceptDrag")
        .Doc(
            "Keeps the drag that is beginning, so that it does not go to the `EDDragReceiver`; call it from "
            "`onBeginDrag`.");
    c.Method<&EDDragHandler::OnPointerDown>("OnPointerDown")
        .Doc("event",
             "Notes where the press began, for the direction that `onBeginDrag` gets; the pointer system calls it.");
    c.Method<&EDDragHandler::OnBeginDrag>("OnBeginDrag")
        .Doc(
            "event",
            "Asks `onBeginDrag` whether to keep the drag, else hands it to the receiver; the pointer system calls it.");
    c.Method<&EDDragHandler::OnDrag>("OnDrag").Doc(
        "event", "Calls `onDrag` for a kept drag, else hands the event to the receiver; the pointer system calls it.");
    c.Method<&EDDragHandler::OnEndDrag>("OnEndDrag")
        .Doc("event",
             "Calls `onEndDrag` for a kept drag, else hands the event to the receiver; the pointer system calls it.");
}
VORPEL_REGISTER(EDDragHandler);

// The receiver is looked up at each enabling and not per drag, so an object moved under another
// scroll area keeps its old receiver until it is enabled again.
void EDDragHandler::OnEnable() {
    receiver = gameObject().GetComponentInParent<EDDragReceiver>();
}

void EDDragHandler::OnBeginDrag(PointerEventData& event) {
    // `AcceptDrag` can only set the flag, so the answer to the last drag has to be cleared before
    // the script is asked.
    isAcceptDrag = false;
    // A press at (100, 100) and a drag that begins at (103, 104) give the direction (0.6, 0.8).
    onBeginDrag(event, Normalized(event.position - startPos));
    if (!isAcceptDrag && receiver) receiver->OnBeginDrag(event);
}

void EDDragHandler::OnDrag(PointerEventData& event) {
    if (isAcceptDrag) return onDrag(event);
    if (receiver) receiver->OnDrag(event);
}

// Goes by the same flag as the beginning, so the receiver hears both or neither. Calling
// `AcceptDrag` in mid-drag would break that pairing: the receiver would have heard a beginning
// without an end.
void EDDragHandler::OnEndDrag(PointerEventData& event) {
    if (isAcceptDrag) return onEndDrag(event);
    if (receiver) receiver->OnEndDrag(event);
}

} // namespace vorpel
