/*
 * Registers a behaviour with one method and one callback for templates and scripts; an event wired
 * to the method comes out at the callback with its argument unchanged, whatever its type.
 */
#include "engine/toolkit/events/EventRelay.h"

namespace vorpel {

void EventRelay::Describe(Class<EventRelay, Behaviour>& c) {
    c.Doc(
        "Hands an event that a template wires to its `Relay` on to a script's `onRelay`, since templates can name only "
        "methods.");
    c.Method<&EventRelay::Relay>("Relay").Doc(
        "argument", "Calls `onRelay` with `argument`, whatever the event gave: a number, a flag, a text or nil.");
    c.Field<&EventRelay::onRelay>("onRelay", Writable)
        .Doc("Called with the argument of each event that reaches `Relay`.");
}
VORPEL_REGISTER_TOOLKIT(EventRelay);

} // namespace vorpel
