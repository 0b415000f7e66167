#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

/// Sits beside a scroll area, and gives it the drags that an `EDDragHandler` below does not want. It is no handler
/// itself, since the area would then hear its own drags twice.
class EDDragReceiver final : public Behaviour {
public:
    static void Describe(Class<EDDragReceiver, Behaviour>& c);

    void OnBeginDrag(PointerEventData& event);
    void OnDrag(PointerEventData& event);
    void OnEndDrag(PointerEventData& event);

private:
    /// The first component on its object that is a `Handler`, which `kept` remembers.
    template <class Handler>
    Component* Find(Ref<Component>& kept);

    template <class Handler>
    void Pass(Ref<Component>& kept, void (Handler::*handle)(PointerEventData&), PointerEventData& event);

    Ref<Component> _beginDragHandler;
    Ref<Component> _dragHandler;
    Ref<Component> _endDragHandler;
    bool isPassing = false;
};

} // namespace vorpel
