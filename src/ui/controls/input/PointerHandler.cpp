/*
 * Forwards pointer events to callbacks and runs a long click on top of them. A press sets
 * `isClickDown` and the start time, `Update` raises the repeats, and a release or the pointer's
 * leaving ends the press. `onClickCount` tells those endings whether a repeat has been raised,
 * which decides the events that follow. With `useGlobalMouseUp`, `Update` watches for the release
 * itself, and the object's own release and exit events no longer end the press.
 */
#include "ui/controls/input/PointerHandler.h"

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/controls/Button.h"

namespace vorpel {

void PointerHandler::OnLongClickEvent::Describe(Class<OnLongClickEvent, UIEvent>& c) {
    c.Name("PointerHandler.OnLongClickEvent");
    c.Doc("The event of `PointerHandler.onLongClick`, whose listeners take the count of repeats.");
    c.Constructor<>().Doc("An event without listeners, to assign to a handler's `onLongClick`.");
}
VORPEL_REGISTER(PointerHandler::OnLongClickEvent);

void PointerHandler::Describe(Class<PointerHandler, Behaviour>& c) {
    c.Doc("Hands an object's pointer events to scripts, and repeats a long click for as long as it is held.");
    DescribeEvent<&PointerHandler::onLongClick>(
        c, "onLongClick",
        "Raised with 1, 2, 3 and so on every `intervalTime` seconds while a press lasts, and with 0 for a press "
        "released before the first; nil puts an empty event in its place.");
    DescribeEvent<&PointerHandler::onLongClickCancel>(
        c, "onLongClickCancel",
        "Raised as a long press ends: at its release, or as the pointer leaves after a repeat; nil puts an empty event "
        "in its place.");
    c.Field<&PointerHandler::longClickButton>("longClickButton", Authored | Scripted)
        .Doc(
            "A long click begins only while this button is active, enabled and interactable; without one there is "
            "none.");
    c.Field<&PointerHandler::intervalTime>("intervalTime", Authored | Scripted)
        .Doc("Seconds of game time from the press to the first repeat of `onLongClick`, and between repeats.");
    c.Field<&PointerHandler::useGlobalMouseUp>("useGlobalMouseUp", Authored | Scripted)
        .Doc(
            "A release of the primary button anywhere ends the press, and leaving the object neither ends it nor calls "
            "`onPointerExit`.");
    c.Field<&PointerHandler::camera>("camera", Authored)
        .Doc(
            "The camera that turns a press into the world point for `onPointerDown`; by default the nearest above, "
            "else the press's own.");
    c.Field<&PointerHandler::isMouseStay>("isMouseStay")
        .Doc("True while the pointer is over the object; a release, its leaving or a disabling clears it.");
    c.Field<&PointerHandler::onPointerClick>("onPointerClick", Writable)
        .Doc("`onPointerClick()` is called for each click on the object.");
    c.Field<&PointerHandler::onPointerDown>("onPointerDown", Writable)
        .Doc(
            "`onPointerDown(point)` is called as the object is pressed, with the press as a world point through "
            "`camera` (on an overlay, the screen point).");
    c.Field<&PointerHandler::onPointerUp>("onPointerUp", Writable)
        .Doc(
            "`onPointerUp(object)` is called with this object as the press is released; with `useGlobalMouseUp`, at a "
            "release anywhere.");
    c.Field<&PointerHandler::onPointerEnter>("onPointerEnter", Writable)
        .Doc("`onPointerEnter(object)` is called with this object as the pointer comes over it.");
    c.Field<&PointerHandler::onPointerExit>("onPointerExit", Writable)
        .Doc("`onPointerExit(object)` is called with this object as the pointer leaves it, unless `useGlobalMouseUp`.");
    c.Method<&PointerHandler::CancelLongClick>("CancelLongClick")
        .Doc(
            "Stops the repeats of the press under way, without raising `onLongClick(0)` or `onLongClickCancel` at its "
            "end.");
    c.Method<&PointerHandler::OnPointerClick>("OnPointerClick")
        .Doc("event", "Calls `onPointerClick`, as a click on the object does; the pointer system calls it.");
}
VORPEL_REGISTER(PointerHandler);

// Unlike a control's events, these are replaced as a whole. Nil leaves a new one without listeners.
template <auto event>
void PointerHandler::DescribeEvent(Class<PointerHandler, Behaviour>& c, std::string_view name,
                                   std::string_view summary) {
    using Kind = typename std::remove_cvref_t<decltype(std::declval<PointerHandler&>().*event)>::element_type;
    // Going through a setter keeps the pointer from becoming null, which matters because the
    // events are invoked without a test.
    c.Property(
         name, [](PointerHandler& self) -> UIEvent& { return *(self.*event); },
         [](PointerHandler& self, const std::shared_ptr<UIEvent>& value) {
             // The cast yields null for an event of another kind, such as one without arguments
             // given to `onLongClick`. The error is then thrown before the assignment, so the old
             // event stays in place.
             auto replacement = value ? std::dynamic_pointer_cast<Kind>(value) : std::make_shared<Kind>();
             if (!replacement) throw Error("That event has other arguments");
             self.*event = std::move(replacement);
         })
        .Doc(summary);
    UIEvent::DescribeCalls<event>(c, name);
}

void PointerHandler::Update() {
    // The release comes before the repeat, so a press that ends on a frame where a repeat is due
    // does not get that repeat.
    if (useGlobalMouseUp && Input::GetMouseButtonUp(Input::primaryButton)) Release();
    if (!isClickDown || Time::Exact() - startTime <= intervalTime) return;
    // The next interval runs from this frame, not from the moment the last one was due, so a slow
    // frame gives one repeat and no burst. With an interval of 0.2 and a press at 10.0, a first
    // repeat at 10.25 puts the second after 10.45.
    startTime = Time::Exact();
    onLongClick->Invoke(++onClickCount);
}

void PointerHandler::OnDisable() {
    // A press cut off by disabling ends silently, and does not resume when the component is
    // enabled again.
    ForgetPress();
    isMouseStay = false;
}

void PointerHandler::OnPointerDown(PointerEventData& event) {
    // The world point is worked out only if somebody listens. The callback runs before the test
    // below, so if it disables this component or the button, no long click begins.
    if (onPointerDown) onPointerDown(WorldPointOf(event));
    if (!IsActiveAndEnabled() || !AllowsLongClick()) return;
    startTime = Time::Exact();
    isClickDown = true;
    onClickCount = 0;
}

void PointerHandler::OnPointerUp(PointerEventData&) {
    isMouseStay = false;
    // With the global option `Update` calls `Release`; calling it here as well would report the
    // same release twice.
    if (!useGlobalMouseUp) Release();
}

void PointerHandler::OnPointerEnter(PointerEventData&) {
    isMouseStay = true;
    onPointerEnter(&gameObject());
}

void PointerHandler::OnPointerExit(PointerEventData&) {
    isMouseStay = false;
    // The press goes on outside the object, and its repeats with it.
    if (useGlobalMouseUp) return;
    onPointerExit(&gameObject());
    if (!isClickDown && !AllowsLongClick()) return;
    // Read before `ForgetPress` sets the count to 0. Leaving before the first repeat raises
    // neither long click event, and the release that follows finds no press to end.
    const bool hasRepeated = onClickCount > 0;
    ForgetPress();
    if (hasRepeated) onLongClickCancel->Invoke();
}

// Asked as a press begins but not at each repeat, so a button that stops taking input during a
// press does not end the repeats.
bool PointerHandler::AllowsLongClick() const {
    return longClickButton && longClickButton->IsActiveAndEnabled() && longClickButton->IsInteractable();
}

Vector3 PointerHandler::WorldPointOf(const PointerEventData& event) {
    // A camera found above is kept for later presses, while the event's own serves for this press
    // alone.
    if (!camera) camera = gameObject().GetComponentInParent<Camera>();
    const Ref<Camera>& through = camera ? camera : event.pressEventCamera;
    const Vector3 screenPoint(event.position, 0);
    return through ? through->ScreenToWorldPoint(screenPoint) : screenPoint; // An overlay's world is the screen.
}

// Raises `onPointerUp` for a release whether or not a long click was under way. Since it comes
// before the test of `isClickDown`, a listener that calls `CancelLongClick` suppresses the two
// events below. With an interval of 0.2, a press of 0.1 seconds raises `onLongClick` with 0 and
// then the cancel event; one of 0.5 seconds has already raised 1 and 2 at a steady frame rate, and
// now raises just the cancel event.
void PointerHandler::Release() {
    onPointerUp(&gameObject());
    if (!isClickDown) return;
    const bool hasRepeated = onClickCount > 0;
    // Cleared before the events are raised, so their listeners already find the press ended.
    ForgetPress();
    if (!hasRepeated) onLongClick->Invoke(0);
    onLongClickCancel->Invoke();
}

void PointerHandler::ForgetPress() {
    isClickDown = false;
    onClickCount = 0;
}

} // namespace vorpel
