/*
 * Passes the end of a drag on to a script callback, giving it the event's last movement, and
 * clears that callback when the object is destroyed. The handlers are inline in the header; their
 * names are registered for scripts here.
 */
#include "ui/controls/lists/TScrollEvent.h"

namespace vorpel {

void TScrollEvent::Describe(Class<TScrollEvent, Behaviour>& c) {
    c.Doc("Tells scripts of the end of a drag on its object, with the pointer's last movement.");
    c.Field<&TScrollEvent::onEndDrag>("onEndDrag", Writable)
        .Doc(
            "`onEndDrag(delta)` is called as a drag on the object ends, with the pointer's last movement in screen "
            "pixels as a `Vector2`.");
    c.Method<&TScrollEvent::OnEndDrag>("OnEndDrag")
        .Doc("event", "Calls `onEndDrag` with `event`'s last movement; the pointer system calls it.");
    c.Method<&TScrollEvent::OnDestroy>("OnDestroy")
        .Doc("Drops `onEndDrag`, so that a destroyed object holds no script function; the engine calls it.");
}
VORPEL_REGISTER(TScrollEvent);

} // namespace vorpel
