#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

class EDDragReceiver;

/// For something that can be dragged out of a scroll area. As a drag begins a script decides whether to keep it; if
/// not, it goes to the nearest `EDDragReceiver`.
class EDDragHandler final : public Behaviour,
                            public IPointerDownHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    static void Describe(Class<EDDragHandler, Behaviour>& c);

    /// Keeps the drag. Call it from `onBeginDrag`.
    void AcceptDrag() { isAcceptDrag = true; }

    void OnEnable() override;
    void OnPointerDown(PointerEventData& event) override { startPos = event.position; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Callback<void(PointerEventData&, Vector2)> onBeginDrag; ///< With the direction from the press.
    Callback<void(PointerEventData&)> onDrag;
    Callback<void(PointerEventData&)> onEndDrag;

private:
    Ref<EDDragReceiver> receiver;
    bool isAcceptDrag = false;
    Vector2 startPos;
};

} // namespace vorpel
