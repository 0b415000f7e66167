#include "ui/controls/input/PointerHandler.h"

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/controls/Button.h"

namespace vorpel {

void PointerHandler::OnLongClickEvent::Describe(Class<OnLongClickEvent, UIEvent>& c) {
    c.Name("PointerHandler.OnLongClickEvent");
    c.Constructor<>();
}
VORPEL_REGISTER(PointerHandler::OnLongClickEvent);

void PointerHandler::Describe(Class<PointerHandler, Behaviour>& c) {
    DescribeEvent<&PointerHandler::onLongClick>(c, "onLongClick");
    DescribeEvent<&PointerHandler::onLongClickCancel>(c, "onLongClickCancel");
    c.Field<&PointerHandler::longClickButton>("longClickButton", Authored | Scripted);
    c.Field<&PointerHandler::intervalTime>("intervalTime", Authored | Scripted);
    c.Field<&PointerHandler::useGlobalMouseUp>("useGlobalMouseUp", Authored | Scripted);
    c.Field<&PointerHandler::camera>("camera", Authored);
    c.Field<&PointerHandler::isMouseStay>("isMouseStay");
    c.Field<&PointerHandler::onPointerClick>("onPointerClick", Writable);
    c.Field<&PointerHandler::onPointerDown>("onPointerDown", Writable);
    c.Field<&PointerHandler::onPointerUp>("onPointerUp", Writable);
    c.Field<&PointerHandler::onPointerEnter>("onPointerEnter", Writable);
    c.Field<&PointerHandler::onPointerExit>("onPointerExit", Writable);
    c.Method<&PointerHandler::CancelLongClick>("CancelLongClick");
    c.Method<&PointerHandler::OnPointerClick>("OnPointerClick");
}
VORPEL_REGISTER(PointerHandler);

// Unlike a control's events, these are replaced as a whole. Nil leaves a new one without listeners.
template <auto event>
void PointerHandler::DescribeEvent(Class<PointerHandler, Behaviour>& c, std::string_view name) {
    using Kind = typename std::remove_cvref_t<decltype(std::declval<PointerHandler&>().*event)>::element_type;
    c.Property(
        name, [](PointerHandler& self) -> UIEvent& { return *(self.*event); },
        [](PointerHandler& self, const std::shared_ptr<UIEvent>& value) {
            auto replacement = value ? std::dynamic_pointer_cast<Kind>(value) : std::make_shared<Kind>();
            if (!replacement) throw Error("That event has other arguments");
            self.*event = std::move(replacement);
        });
    UIEvent::DescribeCalls<event>(c, name);
}

void PointerHandler::Update() {
    if (useGlobalMouseUp && Input::GetMouseButtonUp(Input::primaryButton)) Release();
    if (!isClickDown || Time::Exact() - startTime <= intervalTime) return;
    startTime = Time::Exact();
    onLongClick->Invoke(++onClickCount);
}

void PointerHandler::OnDisable() {
    ForgetPress();
    isMouseStay = false;
}

void PointerHandler::OnPointerDown(PointerEventData& event) {
    if (onPointerDown) onPointerDown(WorldPointOf(event));
    if (!IsActiveAndEnabled() || !AllowsLongClick()) return;
    startTime = Time::Exact();
    isClickDown = true;
    onClickCount = 0;
}

void PointerHandler::OnPointerUp(PointerEventData&) {
    isMouseStay = false;
    if (!useGlobalMouseUp) Release();
}

void PointerHandler::OnPointerEnter(PointerEventData&) {
    isMouseStay = true;
    onPointerEnter(&gameObject());
}

void PointerHandler::OnPointerExit(PointerEventData&) {
    isMouseStay = false;
    if (useGlobalMouseUp) return;
    onPointerExit(&gameObject());
    if (!isClickDown && !AllowsLongClick()) return;
    const bool hasRepeated = onClickCount > 0;
    ForgetPress();
    if (hasRepeated) onLongClickCancel->Invoke();
}

bool PointerHandler::AllowsLongClick() const {
    return longClickButton && longClickButton->IsActiveAndEnabled() && longClickButton->IsInteractable();
}

Vector3 PointerHandler::WorldPointOf(const PointerEventData& event) {
    if (!camera) camera = gameObject().GetComponentInParent<Camera>();
    const Ref<Camera>& through = camera ? camera : event.pressEventCamera;
    const Vector3 screenPoint(event.position, 0);
    return through ? through->ScreenToWorldPoint(screenPoint) : screenPoint; // An overlay's world is the screen.
}

void PointerHandler::Release() {
    onPointerUp(&gameObject());
    if (!isClickDown) return;
    const bool hasRepeated = onClickCount > 0;
    ForgetPress();
    if (!hasRepeated) onLongClick->Invoke(0);
    onLongClickCancel->Invoke();
}

void PointerHandler::ForgetPress() {
    isClickDown = false;
    onClickCount = 0;
}

} // namespace vorpel
