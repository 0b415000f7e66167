/*
 * Forwards the three drag events to handlers on its own object, found by interface. `Find` looks a
 * handler up and keeps it, for the forwarding and the script properties alike, and `Pass` calls it
 * under a flag that stops the event from coming round again. Each event has its own kept handler,
 * because the component that handles the beginning need not handle the movements.
 */
#include "ui/controls/input/EDDragReceiver.h"

#include "engine/base/ScopeExit.h"

namespace vorpel {

template <class Handler>
Component* EDDragReceiver::Find(Ref<Component>& kept) {
    // The search yields a handler interface, so the cast crosses over to the component that
    // implements it. A failed search keeps nothing and is repeated at the next call, so a handler
    // added later is still found.
    if (!kept) kept = dynamic_cast<Component*>(gameObject().GetComponent<Handler>());
    return kept.Get();
}

template <class Handler>
void EDDragReceiver::Pass(Ref<Component>& kept, void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    // An `EDDragHandler` on this very object hands the event straight back.
    if (isPassing || !Find<Handler>(kept)) return;
    isPassing = true;
    // Clears the flag even if the handler throws; otherwise later drags would be swallowed.
    const ScopeExit done([this] { isPassing = false; });
    (kept.As<Handler>()->*handle)(event);
}

void EDDragReceiver::Describe(Class<EDDragReceiver, Behaviour>& c) {
    c.Doc(
        "Sits beside a scroll area, and gives it the drags that an `EDDragHandler` below does not want. It is no "
        "handler itself, since the area would then hear its own drags twice.");
    using Self = EDDragReceiver;
    // Reading this property may run the search, and so fills the same reference that `OnBeginDrag`
    // uses.
    c.Property("beginDragHandler", [](Self& self) { return self.Find<IBeginDragHandler>(self._beginDragHandler); })
        .Doc(
            "The first component on the object that handles the beginning of a drag, found at first use and kept; nil "
            "without one.");
    c.Property("dragHandler", [](Self& self) { return self.Find<IDragHandler>(self._dragHandler); })
        .Doc(
            "The first component on the object that handles the movements of a drag, found at first use and kept; nil "
            "without one.");
    c.Property("endDragHandler", [](Self& self) { return self.Find<IEndDragHandler>(self._endDragHandler); })
        .Doc(
            "The first component on the object that handles the end of a drag, found at first use and kept; nil "
            "without one.");
    c.Method<&Self::OnBeginDrag>("OnBeginDrag")
        .Doc("event", "Hands the beginning of a drag to `beginDragHandler`; an `EDDragHandler` below calls it.");
    c.Method<&Self::OnDrag>("OnDrag").Doc(
        "event", "Hands a movement of a drag to `dragHandler`; an `EDDragHandler` below calls it.");
    c.Method<&Self::OnEndDrag>("OnEndDrag")
        .Doc("event", "Hands the end of a drag to `endDragHandler`; an `EDDragHandler` below calls it.");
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
