/*
 * Keeps one PointerEventData for the pointer's whole life, changes it in place and hands the same
 * object to each handler. MoveTo updates the position, aims again where needed, and Aim passes its
 * hit to Hover, which sends exit and enter. Press then records who gets the up, the click and the
 * drag; Drag and Release read those records, and Release clears them. Release judges a click by
 * the object that the last Hover stored, so the pointer should be moved or aimed before it is
 * released.
 */
#include "engine/toolkit/canvas/Pointer.h"

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/CanvasSystem.h"
#include "engine/toolkit/canvas/PhysicsRaycaster.h"

namespace vorpel {
namespace {

/// How many pixels a press must travel to become a drag.
constexpr float dragThreshold = 10;

} // namespace

Pointer::Pointer(int id, Vector2 position) : id(id) {
    event->pointerId = id;
    // The first MoveTo measures its delta from here.
    event->position = position;
}

void Pointer::MoveTo(Vector2 position) {
    // The exchange stores the new position and yields the old one: from (100, 50) to (104, 47) the
    // delta is (4, -3).
    event->delta = position - std::exchange(event->position, position);
    const bool hasMoved = event->delta != Vector2(0);
    // Objects of the scene may move under a pointer that stands still.
    if (hasMoved || aimedAt != CanvasSystem::Get().Stamp() || PhysicsRaycaster::IsAnyAiming()) Aim();
    // Dragging comes after aiming, so drag handlers see the object that is under the pointer now.
    if (hasMoved && isPressed) Drag();
}

GameObject* Pointer::Aim() {
    const CanvasSystem::Hit ui = CanvasSystem::Get().Raycast(event->position);
    aimedAt = CanvasSystem::Get().Stamp();
    // A graphic hides whatever the scene has behind it: the physics ray is cast only when no
    // graphic was hit.
    const PhysicsRaycaster::Hit hit = ui.graphic ? PhysicsRaycaster::Hit{&ui.graphic->gameObject(), ui.camera}
                                                 : PhysicsRaycaster::Raycast(event->position);
    // Set before Hover, whose handlers receive the same event.
    event->enterEventCamera = hit.camera;
    Hover(hit.object);
    return hit.object;
}

void Pointer::Leave() {
    // An empty stamp differs from every real one, so the next MoveTo aims again even if the
    // pointer has not moved.
    aimedAt.reset();
    Hover(nullptr);
}

void Pointer::Hover(GameObject* hit) {
    event->pointerEnter = hit;
    // Exit and enter handlers are looked up and remembered apart, since they may be different
    // objects. Moving between two hits with the same handler sends it nothing. Each field is
    // replaced before its event goes out.
    const Ref<GameObject> left = std::exchange(toExit, FindHandler<IPointerExitHandler>(hit));
    if (left != toExit) SendEvent(left.Get(), &IPointerExitHandler::OnPointerExit, *event);
    const Ref<GameObject> enteredBefore = std::exchange(entered, FindHandler<IPointerEnterHandler>(hit));
    if (entered != enteredBefore) SendEvent(entered.Get(), &IPointerEnterHandler::OnPointerEnter, *event);
}

void Pointer::Press(GameObject* hit) {
    isPressed = true;
    GameObject* owner = FindHandler<IPointerDownHandler>(hit);
    GameObject* clicked = FindHandler<IPointerClickHandler>(hit);
    // With no handler for the press itself, the click handler owns it. So the owner is set
    // whenever there is a click handler, which the next line relies on.
    if (!owner) owner = clicked;
    const bool isClickWithinOwner = clicked && clicked->transform().IsChildOf(owner->transform());

    event->pressPosition = event->position;
    event->pressEventCamera = event->enterEventCamera;
    event->rawPointerPress = hit;
    event->pointerPress = owner;
    event->pointerClick = isClickWithinOwner ? clicked : nullptr;
    event->delta = {};
    event->dragging = false;
    // Set before the handlers run, so one of them may turn it off for this press; the drag then
    // begins with the first move.
    event->useDragThreshold = true;
    SendEvent(owner, &IPointerDownHandler::OnPointerDown, *event);

    event->pointerDrag = FindHandler<IDragHandler>(hit);
    if (!event->pointerDrag) event->pointerDrag = FindHandler<IEndDragHandler>(hit);
    SendEvent(event->pointerDrag.Get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, *event);
}

void Pointer::Drag() {
    if (!event->pointerDrag) return;
    if (!event->dragging) {
        // The distance counts from where the press began, not from the last move: 6 pixels and
        // then 5 more the same way make 11 and start the drag. Once it has started, coming back
        // nearer does not end it.
        if (event->useDragThreshold && glm::distance(event->position, event->pressPosition) < dragThreshold) return;
        event->dragging = true;
        SendEvent(event->pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, *event);
    }
    // A drag that belongs to another object takes the press away from its owner. The owner gets
    // its up now, and clearing the field keeps Release from sending it a second one.
    if (event->pointerPress != event->pointerDrag) {
        SendEvent(event->pointerPress.Get(), &IPointerUpHandler::OnPointerUp, *event);
        event->pointerPress = nullptr;
    }
    // The click survives a drag only when the same object takes both.
    if (event->pointerClick != event->pointerDrag) event->pointerClick = nullptr;
    SendEvent(event->pointerDrag.Get(), &IDragHandler::OnDrag, *event);
}

void Pointer::Release() {
    // A release without a press, or a second one, does nothing.
    if (!std::exchange(isPressed, false)) return;
    SendEvent(event->pointerPress.Get(), &IPointerUpHandler::OnPointerUp, *event);
    // The click goes out only if the pointer is still over something with the same click handler
    // as at the press.
    if (event->pointerClick == FindHandler<IPointerClickHandler>(event->pointerEnter.Get())) {
        SendEvent(event->pointerClick.Get(), &IPointerClickHandler::OnPointerClick, *event);
    }
    if (event->dragging) SendEvent(event->pointerDrag.Get(), &IEndDragHandler::OnEndDrag, *event);
    event->rawPointerPress = event->pointerPress = event->pointerClick = event->pointerDrag = nullptr;
    event->dragging = false;
}

void Pointer::Cancel() {
    // The up and the end of a drag still go out through Release.
    event->pointerClick = nullptr;
    Release();
}

} // namespace vorpel
