/*
 * Turns the frame's touches and mouse state into pointer presses, moves and releases, and keeps
 * the one object that has the focus. RaiseEvents drives it all: the focused object hears first,
 * then fingers are followed, and the mouse only in a frame without a finger. Both ways end in
 * Press, which settles the focus before the pointer delivers the press. The static focus calls go
 * through one current event system, which the first to wake becomes and which is made on demand.
 */
#include "engine/toolkit/canvas/EventSystem.h"

#include "engine/device/Input.h"
#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {
namespace {

// Set by the first event system to wake; a later one leaves it alone for as long as it is set.
Static<Ref<EventSystem>> currentEventSystem;

} // namespace

void EventSystem::Describe(Class<EventSystem, Behaviour>& c) {
    c.Doc(
        "Raises the pointer events of the UI and of colliders, and keeps the focus; while it is disabled the UI takes "
        "no input.");
    c.RunsInEditMode();
    c.Property<&EventSystem::Current>("current").Doc(
        "The scene's event system; reading it in a scene without one makes an object \"EventSystem\" with one.");
    c.Property("currentSelectedGameObject", [](EventSystem&) {
         return Selected();
     }).Doc("The object that has the focus, which select handlers were told of; nil when none has it.");
    c.Method("SetSelectedGameObject", [](EventSystem&, GameObject* object) { Select(object); })
        .Doc("object",
             "Moves the focus to `object`, sending deselect to the one before and select to it; nil takes it away.");
    c.Method("IsPointerOverGameObject", [](EventSystem&) {
         return IsPointerOverGameObject();
     }).Doc("True when a press of the mouse, or of the first finger, would now hit a graphic of a canvas.");
}
VORPEL_REGISTER_TOOLKIT(EventSystem);

// The return relies on Awake having set the current one by the time AddComponent is done.
EventSystem& EventSystem::Current() {
    if (!*currentEventSystem) GameObject::Create("EventSystem").AddComponent<EventSystem>();
    return **currentEventSystem;
}

void EventSystem::Awake() {
    if (!*currentEventSystem) currentEventSystem = this;
}

GameObject* EventSystem::Selected() {
    return *currentEventSystem ? (*currentEventSystem)->selected.Get() : nullptr;
}

// With no event system there is no selection either, so taking the focus away then returns early
// and makes none.
void EventSystem::Select(GameObject* object) {
    if (object == Selected()) return;
    // The new focus is stored before anyone is told, so a handler that asks for the selection
    // already sees it.
    const Ref<GameObject> before = std::exchange(Current().selected, object);
    SendEvent(before.Get(), &ISelectHandler::OnDeselect);
    // OnDeselect may itself have moved the focus. That inner call has sent its own select, so this
    // one is sent only if the object still has the focus.
    if (object == Selected()) SendEvent(object, &ISelectHandler::OnSelect);
}

// Casts afresh instead of using where the pointer last hovered. Colliders do not count, only
// graphics.
bool EventSystem::IsPointerOverGameObject() {
    return CanvasSystem::Get().Raycast(Input::MousePosition()).graphic != nullptr;
}

void EventSystem::RaiseEvents() {
    if (!IsActiveAndEnabled()) {
        mouse.Leave();
        for (Pointer& finger : fingers) finger.Leave();
        return;
    }
    SendEvent(selected.Get(), &ISelectHandler::OnUpdateSelected);

    // A finger also moves and presses the mouse, which must not count twice, nor hover where the finger was lifted.
    if (FollowFingers()) {
        isMouseInUse = false;
        mouse.Cancel();
        mouse.Leave();
    } else {
        FollowMouse();
    }
    // Kept up to date in touched frames too, so that the place where a finger left the mouse does
    // not look like a movement in the next frame.
    mousePosition = Input::MousePosition();
}

// Returns whether any finger took part, even one without a pointer. A finger whose start was not
// seen, say because this was disabled then, gets no pointer, yet it still keeps the mouse quiet.
bool EventSystem::FollowFingers() {
    bool isTouched = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId >= Input::firstWheelFinger) continue;
        isTouched = true;
        const auto isThisOne = [&](const Pointer& finger) { return finger.Id() == touch.fingerId; };
        const auto known = std::find_if(fingers.begin(), fingers.end(), isThisOne);
        if (known != fingers.end()) {
            // The same id can begin again while its old pointer is still kept. The old press is
            // cancelled first, so that it does not turn into a release of the new one.
            if (touch.phase == TouchPhase::Began) known->Cancel();
            known->MoveTo(touch.position);
            if (touch.phase == TouchPhase::Began) Press(*known);
            if (touch.phase == TouchPhase::Ended) known->Release();
        } else if (touch.phase == TouchPhase::Began) {
            Press(fingers.emplace_back(touch.fingerId, touch.position));
        }
    }
    DropLiftedFingers();
    return isTouched;
}

// Runs after the touches were followed, so a finger that ended has had its release by now. One
// that vanished without ending is only cancelled.
void EventSystem::DropLiftedFingers() {
    const auto touches = Input::Touches();
    std::erase_if(fingers, [&](Pointer& finger) {
        const auto isDown = [&](const Touch& touch) { return touch.fingerId == finger.Id() && !touch.IsOver(); };
        if (std::any_of(touches.begin(), touches.end(), isDown)) return false;
        finger.Cancel();
        finger.Leave();
        return true;
    });
}

void EventSystem::FollowMouse() {
    const bool wentDown = Input::GetMouseButtonDown(Input::primaryButton);
    const bool wentUp = Input::GetMouseButtonUp(Input::primaryButton);
    const bool isHeld = Input::GetMouseButton(Input::primaryButton);
    // Stays set once the mouse has moved or pressed, until a finger clears it. After a touch the
    // mouse therefore hovers nothing until it is really used.
    isMouseInUse |= wentDown || Input::MousePosition() != mousePosition;
    if (!isMouseInUse) return;

    // The button may have come up unseen, while the input was closed.
    if (wentDown || (!isHeld && !wentUp)) mouse.Cancel();
    mouse.MoveTo(Input::MousePosition());
    if (wentDown) Press(mouse);
    if (wentUp) mouse.Release();
}

void EventSystem::Press(Pointer& pointer) {
    // A handler of another pointer may just have closed the input.
    if (!IsActiveAndEnabled()) return;
    GameObject* hit = pointer.Aim();
    // The focus survives only a press that leads to the handler already holding it. It is cleared
    // before the press goes out, so a press handler can select something without losing it again
    // here.
    if (selected != FindHandler<ISelectHandler>(hit)) Select(nullptr);
    pointer.Press(hit);
}

} // namespace vorpel
