#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Tells scripts where on the screen the pointer is while a skill's area is being chosen.
class SkillAreaChoose final : public UIBehaviour,
                              public IPointerDownHandler,
                              public IDragHandler,
                              public IPointerUpHandler {
public:
    static void Describe(Class<SkillAreaChoose, UIBehaviour>& c);

    void OnPointerDown(PointerEventData& event) override { beginPointerCall(event.position); }
    void OnDrag(PointerEventData& event) override { dragCall(event.position); }
    void OnPointerUp(PointerEventData& event) override { endPointerCall(event.position); }

    Callback<void(Vector2)> beginPointerCall;
    Callback<void(Vector2)> dragCall;
    Callback<void(Vector2)> endPointerCall;
};

} // namespace vorpel
