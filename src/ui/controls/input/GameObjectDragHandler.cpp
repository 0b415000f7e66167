#include "ui/controls/input/GameObjectDragHandler.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {

void GameObjectDragHandler::Describe(Class<GameObjectDragHandler, UIBehaviour>& c) {
    c.Field<&GameObjectDragHandler::canvas>("canvas", Authored);
    c.Field<&GameObjectDragHandler::onBeginDrag>("onBeginDrag", Writable);
    c.Field<&GameObjectDragHandler::onEndDrag>("onEndDrag", Writable);
    c.Field<&GameObjectDragHandler::onPosChanged>("onPosChanged", Writable);
    c.Method<&GameObjectDragHandler::OnBeginDrag>("OnBeginDrag");
    c.Method<&GameObjectDragHandler::OnDrag>("OnDrag");
    c.Method<&GameObjectDragHandler::OnEndDrag>("OnEndDrag");
    c.Method<&GameObjectDragHandler::OnPointerDown>("OnPointerDown");
    c.Method<&GameObjectDragHandler::OnPointerUp>("OnPointerUp");
    c.Method<&GameObjectDragHandler::OnPointerExit>("OnPointerExit");
}
VORPEL_REGISTER(GameObjectDragHandler);

void GameObjectDragHandler::OnBeginDrag(PointerEventData& event) {
    onBeginDrag();
    if (!IsAlive()) return;
    startRtPos = rectTransform().AnchoredPosition();
    startMousePos = MapPoint(event.position).value_or(Vector2(0));
}

void GameObjectDragHandler::OnDrag(PointerEventData& event) {
    if (const auto point = MapPoint(event.position)) Place(*point - startMousePos + startRtPos);
}

std::optional<Vector2> GameObjectDragHandler::MapPoint(Vector2 screenPoint) {
    if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    return ScreenPointToLocalPoint(Required(*this, transform().Parent(), "parent"), screenPoint, camera);
}

void GameObjectDragHandler::Place(Vector2 position) {
    const auto low = MapPoint(Vector2(0));
    const auto high = MapPoint(Screen::Size());
    if (!low || !high) return;
    const Vector2 last = *high - rectTransform().SizeDelta();
    for (const int axis : {0, 1}) {
        position[axis] = position[axis] < (*low)[axis] ? (*low)[axis] : std::min(position[axis], last[axis]);
    }
    rectTransform().SetAnchoredPosition(position);
    onPosChanged();
}

} // namespace vorpel
