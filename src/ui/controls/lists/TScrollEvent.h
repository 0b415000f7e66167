#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

/// Tells scripts of the end of a drag on its object, with the pointer's last movement.
class TScrollEvent final : public Behaviour, public IEndDragHandler {
public:
    static void Describe(Class<TScrollEvent, Behaviour>& c);

    void OnEndDrag(PointerEventData& event) override { onEndDrag(event.delta); }
    void OnDestroy() override { onEndDrag = nullptr; }

    Callback<void(Vector2)> onEndDrag;
};

} // namespace vorpel
