#include "ui/controls/lists/TScrollEvent.h"

namespace vorpel {

void TScrollEvent::Describe(Class<TScrollEvent, Behaviour>& c) {
    c.Field<&TScrollEvent::onEndDrag>("onEndDrag", Writable);
    c.Method<&TScrollEvent::OnEndDrag>("OnEndDrag");
    c.Method<&TScrollEvent::OnDestroy>("OnDestroy");
}
VORPEL_REGISTER(TScrollEvent);

} // namespace vorpel
