#include "ui/controls/input/EDDragReceiver.h"

#include "engine/base/ScopeExit.h"

namespace vorpel {

template <class Handler>
Component* EDDragReceiver::Find(Ref<Component>& kept) {
    if (!kept) kept = dynamic_cast<Component*>(gameObject().GetComponent<Handler>());
    return kept.Get();
}

template <class Handler>
void EDDragReceiver::Pass(Ref<Component>& kept, void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    // An `EDDragHandler` on this very object hands the event straight back.
    if (isPassing || !Find<Handler>(kept)) return;
    isPassing = true;
    const ScopeExit done([this] { isPassing = false; });
    (kept.As<Handler>()->*handle)(event);
}

void EDDragReceiver::Describe(Class<EDDragReceiver, Behaviour>& c) {
    using Self = EDDragReceiver;
    c.Property("beginDragHandler", [](Self& self) { return self.Find<IBeginDragHandler>(self._beginDragHandler); });
    c.Property("dragHandler", [](Self& self) { return self.Find<IDragHandler>(self._dragHandler); });
    c.Property("endDragHandler", [](Self& self) { return self.Find<IEndDragHandler>(self._endDragHandler); });
    c.Method<&Self::OnBeginDrag>("OnBeginDrag");
    c.Method<&Self::OnDrag>("OnDrag");
    c.Method<&Self::OnEndDrag>("OnEndDrag");
}
VORPEL_REGISTER(EDDragReceiver);

void EDDragReceiver::OnBeginDrag(PointerEventData& event) {
    Pass(_beginDragHandler, &IBeginDragHandler::OnBeginDrag, event);
}

void EDDragReceiver::OnDrag(PointerEventData& event) {
    Pass(_dragHandler, &IDragHandler::OnDrag, event);
}

void EDDragReceiver::OnEndDrag(PointerEventData& event) {
    Pass(_endDragHandler, &IEndDragHandler::OnEndDrag, event);
}

} // namespace vorpel
