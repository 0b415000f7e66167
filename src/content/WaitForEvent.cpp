#include "content/WaitForEvent.h"

namespace vorpel {

void WaitForEvent::Describe(Class<WaitForEvent, Wait>& c) {
    c.Constructor<Value>();
    c.Method<&WaitForEvent::TrigEvent>("TrigEvent");
    c.Field<&WaitForEvent::arg>("arg");
}
VORPEL_REGISTER(WaitForEvent);

} // namespace vorpel
