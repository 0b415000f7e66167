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
    c.Method<&TestStick::OnPointerDown>("OnPointerDown");
    c.Method<&TestStick::DoPointerDown>("DoPointerDown");
    c.Method("OnBeginDrag", [](TestStick&, PointerEventData*) {});
    c.Method<&TestStick::OnDrag>("OnDrag");
    c.Method("OnEndDrag", [](TestStick&, PointerEventData*) {});
    c.Method<&TestStick::OnPointerUp>("OnPointerUp");
    c.Field<&TestStick::stick>("stick", Authored | Scripted);
    c.Field<&TestStick::canvas>("canvas", Authored | Scripted);
    c.Field<&TestStick::dragCallBack>("dragCallBack", Writable);
    c.Field<&TestStick::endDragCallBack>("endDragCallBack", Writable);
    c.Field<&TestStick::startCallBack>("startCallBack", Writable);
}
VORPEL_REGISTER(TestStick);

void TestStick::DoPointerDown() {
    const auto event = std::make_shared<PointerEventData>();
    event->pointerPress = &gameObject();
    EventSystem::Select(&gameObject());
    SendEvent(&gameObject(), &IPointerDownHandler::OnPointerDown, *event);
    SendEvent(&gameObject(), &IBeginDragHandler::OnBeginDrag, *event);
}

void TestStick::OnPointerDown(PointerEventData& event) {
    startCallBack(event.position);
    Required(*this, stick, "stick").SetActive(true);
    stickRect = &stick->transform();
    joyStick = stickRect->Find("joyStick");
    stickRect->SetLocalPosition({});
    Required(*this, joyStick, "joyStick below its stick").SetLocalPosition({});
}

void TestStick::OnDrag(PointerEventData& event) {
    if (!stickRect || !joyStick) return; // It has not been pressed.
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    const Vector2 point = ScreenPointToLocalPoint(*stickRect, event.position, camera).value_or(Vector2());
    const Vector2 knob = Normalized(point) * std::min(glm::length(point), knobRadius);
    joyStick->SetLocalPosition({knob, 0});
    dragCallBack(knob);
}

void TestStick::OnPointerUp(PointerEventData& event) {
    Required(*this, stick, "stick").SetActive(false);
    endDragCallBack(event.position);
}

} // namespace vorpel
