#include "engine/toolkit/events/EventRelay.h"

namespace vorpel {

void EventRelay::Describe(Class<EventRelay, Behaviour>& c) {
    c.Method<&EventRelay::Relay>("Relay");
    c.Field<&EventRelay::onRelay>("onRelay", Writable);
}
VORPEL_REGISTER_TOOLKIT(EventRelay);

} // namespace vorpel
