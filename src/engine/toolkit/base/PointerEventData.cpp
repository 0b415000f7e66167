#include "engine/toolkit/base/PointerEventData.h"

#include "engine/render/Camera.h"

namespace vorpel {

void PointerEventData::Describe(Class<PointerEventData, Record>& c) {
    // Scripts may pass the event system, which an event has no use for.
    c.Constructor([](const Value&) { return std::make_shared<PointerEventData>(); }).Defaults(Value());
    c.Field<&PointerEventData::pointerId>("pointerId");
    c.Field<&PointerEventData::position>("position");
    c.Field<&PointerEventData::delta>("delta");
    c.Field<&PointerEventData::pressPosition>("pressPosition");
    c.Field<&PointerEventData::pointerEnter>("pointerEnter");
    c.Field<&PointerEventData::rawPointerPress>("rawPointerPress");
    c.Field<&PointerEventData::pointerPress>("pointerPress");
    c.Field<&PointerEventData::pointerClick>("pointerClick");
    c.Field<&PointerEventData::pointerDrag>("pointerDrag");
    c.Field<&PointerEventData::enterEventCamera>("enterEventCamera");
    c.Field<&PointerEventData::pressEventCamera>("pressEventCamera");
    c.Field<&PointerEventData::dragging>("dragging");
    c.Field<&PointerEventData::useDragThreshold>("useDragThreshold");
}
VORPEL_REGISTER_TOOLKIT(PointerEventData);

} // namespace vorpel
