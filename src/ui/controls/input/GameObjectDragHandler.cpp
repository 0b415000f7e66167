/*
 * Moves a rectangle with the pointer and clamps it to the screen. A drag's start stores two
 * points, the rectangle's position and the pointer's, and each movement adds the pointer's travel
 * since then to the first. Pointer and screen corners alike go through `MapPoint`, so that all the
 * sums are done in the parent's space. Both the drag and `Start` end in `Place`, which clamps,
 * moves and then notifies.
 */
#include "ui/controls/input/GameObjectDragHandler.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {

void GameObjectDragHandler::Describe(Class<GameObjectDragHandler, UIBehaviour>& c) {
    c.Doc(
        "Lets the player drag a rectangle about the screen, kept on it when its pivot is its bottom left corner and "
        "its anchor its parent's pivot.");
    c.Field<&GameObjectDragHandler::canvas>("canvas", Authored)
        .Doc("The canvas whose camera maps the pointer; by default the nearest above, found at first use.");
    c.Field<&GameObjectDragHandler::onBeginDrag>("onBeginDrag", Writable)
        .Doc("`onBeginDrag()` is called as a drag begins, before the rectangle moves; it may destroy it.");
    c.Field<&GameObjectDragHandler::onEndDrag>("onEndDrag", Writable)
        .Doc("`onEndDrag()` is called as the drag ends, after its last `onPosChanged`.");
    c.Field<&GameObjectDragHandler::onPosChanged>("onPosChanged", Writable)
        .Doc(
            "`onPosChanged()` is called each time the rectangle is placed: at its start and at each movement of a "
            "drag.");
    c.Method<&GameObjectDragHandler::OnBeginDrag>("OnBeginDrag")
        .Doc("event",
             "Calls `onBeginDrag` and notes where the rectangle and the pointer are; the pointer system calls it.");
    c.Method<&GameObjectDragHandler::OnDrag>("OnDrag").Doc("event",
                                                           "Moves the rectangle with the pointer, kept on the screen, "
                                                           "and calls `onPosChanged`; the pointer system calls it.");
    c.Method<&GameObjectDragHandler::OnEndDrag>("OnEndDrag")
        .Doc("event", "Calls `onEndDrag`; the pointer system calls it.");
    c.Method<&GameObjectDragHandler::OnPointerDown>("OnPointerDown")
        .Doc("event", "Takes the press and does nothing with it, so that it does not reach the objects above.");
    c.Method<&GameObjectDragHandler::OnPointerUp>("OnPointerUp")
        .Doc("event", "Takes the release and does nothing with it, so that it does not reach the objects above.");
    c.Method<&GameObjectDragHandler::OnPointerExit>("OnPointerExit")
        .Doc("event",
             "Takes the pointer's leaving and does nothing with it, so that it does not reach the objects above.");
}
VORPEL_REGISTER(GameObjectDragHandler);

// The callback runs first and may destroy this object, hence the test before any member is
// touched. The positions are read after it, so a rectangle that the callback has moved is dragged
// from its new place. A pointer that cannot be mapped counts as the parent's origin.
void GameObjectDragHandler::OnBeginDrag(PointerEventData& event) {
    onBeginDrag();
    if (!IsAlive()) return;
    startRtPos = rectTransform().AnchoredPosition();
    startMousePos = MapPoint(event.position).value_or(Vector2(0));
}

// Working from the start points rather than from the last position means that clamping leaves no
// drift: a pointer that overshoots an edge and returns finds the rectangle under the same spot.
// With a start of (100, 40), a pointer start of (120, 60) and a pointer now at (150, 50), the
// rectangle goes to (130, 30).
void GameObjectDragHandler::OnDrag(PointerEventData& event) {
    if (const auto point = MapPoint(event.position)) Place(*point - startMousePos + startRtPos);
}

std::optional<Vector2> GameObjectDragHandler::MapPoint(Vector2 screenPoint) {
    if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    // The parent is the frame of reference because it holds still while the rectangle moves;
    // mapping into the rectangle itself would shift the result with every step of the drag.
    return ScreenPointToLocalPoint(Required(*this, transform().Parent(), "parent"), screenPoint, camera);
}

void GameObjectDragHandler::Place(Vector2 position) {
    // The corners are mapped anew at each placement, so a changed screen size or a moved parent is
    // taken into account. If either cannot be mapped, the rectangle stays put and `onPosChanged`
    // is not called.
    const auto low = MapPoint(Vector2(0));
    const auto high = MapPoint(Screen::Size());
    if (!low || !high) return;
    // The greatest position leaves room for the rectangle's own size. With corners at (-400, -300)
    // and (400, 300) and a size of (100, 50), it is (300, 250), and a wish for (350, -320) becomes
    // (300, -300).
    const Vector2 last = *high - rectTransform().SizeDelta();
    for (const int axis : {0, 1}) {
        position[axis] = position[axis] < (*low)[axis] ? (*low)[axis] : std::min(position[axis], last[axis]);
    }
    rectTransform().SetAnchoredPosition(position);
    onPosChanged();
}

} // namespace vorpel
