#include "ui/controls/input/EDDragHandler.h"

#include "ui/controls/input/EDDragReceiver.h"

namespace vorpel {

void EDDragHandler::Describe(Class<EDDragHandler, Behaviour>& c) {
    c.Field<&EDDragHandler::onBeginDrag>("onBeginDrag", Writable);
    c.Field<&EDDragHandler::onDrag>("onDrag", Writable);
    c.Field<&EDDragHandler::onEndDrag>("onEndDrag", Writable);
    c.Method<&EDDragHandler::AcceptDrag>("AcceptDrag");
    c.Method<&EDDragHandler::OnPointerDown>("OnPointerDown");
    c.Method<&EDDragHandler::OnBeginDrag>("OnBeginDrag");
    c.Method<&EDDragHandler::OnDrag>("OnDrag");
    c.Method<&EDDragHandler::OnEndDrag>("OnEndDrag");
}
VORPEL_REGISTER(EDDragHandler);

void EDDragHandler::OnEnable() {
    receiver = gameObject().GetComponentInParent<EDDragReceiver>();
}

void EDDragHandler::OnBeginDrag(PointerEventData& event) {
    isAcceptDrag = false;
    onBeginDrag(event, Normalized(event.position - startPos));
    if (!isAcceptDrag && receiver) receiver->OnBeginDrag(event);
}

void EDDragHandler::OnDrag(PointerEventData& event) {
    if (isAcceptDrag) return onDrag(event);
    if (receiver) receiver->OnDrag(event);
}

void EDDragHandler::OnEndDrag(PointerEventData& event) {
    if (isAcceptDrag) return onEndDrag(event);
    if (receiver) receiver->OnEndDrag(event);
}

} // namespace vorpel
