#include "ui/controls/input/DragHandler.h"

namespace vorpel {

void DragHandler::Describe(Class<DragHandler, Behaviour>& c) {
    c.Field<&DragHandler::useDragThreshold>("useDragThreshold", Authored | Scripted);
    c.Field<&DragHandler::onPointerDown>("onPointerDown", Writable);
    c.Field<&DragHandler::onPointerUp>("onPointerUp", Writable);
    c.Field<&DragHandler::onBeginDrag>("onBeginDrag", Writable);
    c.Field<&DragHandler::onDrag>("onDrag", Writable);
    c.Field<&DragHandler::onEndDrag>("onEndDrag", Writable);
    c.Field<&DragHandler::onClick>("onClick", Writable);
    c.Method<&DragHandler::OnPointerDown>("OnPointerDown");
    c.Method<&DragHandler::OnPointerUp>("OnPointerUp");
    c.Method<&DragHandler::OnPointerClick>("OnPointerClick");
    c.Method<&DragHandler::OnInitializePotentialDrag>("OnInitializePotentialDrag");
    c.Method<&DragHandler::OnBeginDrag>("OnBeginDrag");
    c.Method<&DragHandler::OnDrag>("OnDrag");
    c.Method<&DragHandler::OnEndDrag>("OnEndDrag");
}
VORPEL_REGISTER(DragHandler);

void DragHandler::OnPointerDown(PointerEventData& event) {
    isHand = true;
    isDrag = false;
    onPointerDown(event);
}

void DragHandler::OnPointerUp(PointerEventData& event) {
    isHand = false;
    onPointerUp(event);
}

void DragHandler::OnPointerClick(PointerEventData&) {
    if (!isDrag) onClick();
}

void DragHandler::OnDrag(PointerEventData& event) {
    if (!onDrag || !isHand) return;
    onDrag(event);
    isDrag = true;
}

} // namespace vorpel
