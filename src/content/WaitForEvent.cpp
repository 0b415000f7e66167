/*
 * Makes WaitForEvent usable from scripts: one side yields on it, the other reads `arg` and calls
 * TrigEvent, whose answer overwrites what `arg` held before.
 */
#include "content/WaitForEvent.h"

namespace vorpel {

void WaitForEvent::Describe(Class<WaitForEvent, Wait>& c) {
    c.Doc("A wait for `Engine.Yield` that lasts until somebody triggers it, and carries one value each way.");
    c.Constructor<Value>().Doc("arg", "Makes a wait that carries `arg`, any value, to whoever is to trigger it.");
    c.Method<&WaitForEvent::TrigEvent>("TrigEvent")
        .Doc("answer", "Ends the wait at the waiter's next check, leaving `answer` in `arg` for it.");
    c.Field<&WaitForEvent::arg>("arg").Doc("What it was made with until it is triggered, and then the answer.");
}
VORPEL_REGISTER(WaitForEvent);

} // namespace vorpel
