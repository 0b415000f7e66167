#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Canvas;

/// Lets the player drag a rectangle about. It stays on the screen if its pivot is its bottom left corner and its
/// anchor is its parent's pivot.
class GameObjectDragHandler final : public UIBehaviour,
                                    public IPointerDownHandler,
                                    public IPointerUpHandler,
                                    public IPointerExitHandler,
                                    public IBeginDragHandler,
                                    public IDragHandler,
                                    public IEndDragHandler {
public:
    static void Describe(Class<GameObjectDragHandler, UIBehaviour>& c);

    void Start() override { Place(rectTransform().AnchoredPosition()); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override { onEndDrag(); }

    // Taken, so that they do not reach the objects above.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}

    Ref<Canvas> canvas; ///< By default the nearest.
    Callback<void()> onBeginDrag;
    Callback<void()> onEndDrag;
    Callback<void()> onPosChanged;

private:
    /// In the parent's space.
    std::optional<Vector2> MapPoint(Vector2 screenPoint);
    void Place(Vector2 position);

    Vector2 startRtPos;
    Vector2 startMousePos;
};

} // namespace vorpel
