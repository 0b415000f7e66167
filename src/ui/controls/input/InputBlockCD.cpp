/*
 * Adds up frame times in `Update` while the count runs, and calls `blockDown` when the sum exceeds
 * `blockCD`. Stopping merely pauses the sum, but `startCD` begins again from 0.
 */
#include "ui/controls/input/InputBlockCD.h"

#include "engine/device/Input.h"

namespace vorpel {

void InputBlockCD::Describe(Class<InputBlockCD, Behaviour>& c) {
    c.Doc("Reports each `blockCD` seconds that pass without a press, from `startCD` until `stopCD`.");
    c.Field<&InputBlockCD::blockCD>("blockCD", Authored | Scripted)
        .Doc("Seconds of game time without a press after which `blockDown` is called, and the count starts again.");
    c.Field<&InputBlockCD::blockDown>("blockDown", Writable)
        .Doc("`blockDown()` is called each time `blockCD` seconds pass without a press, while the count runs.");
    c.Method<&InputBlockCD::startCD>("startCD").Doc("Starts the count from 0; a press sets it back to 0.");
    c.Method<&InputBlockCD::stopCD>("stopCD").Doc("Stops the count, so that `blockDown` is no longer called.");
}
VORPEL_REGISTER(InputBlockCD);

void InputBlockCD::startCD() {
    working = true;
    blockTime = 0;
}

void InputBlockCD::Update() {
    if (!working) return;
    blockTime = Input::GetMouseButtonDown(Input::primaryButton) ? 0 : blockTime + Time::Delta();
    if (blockTime <= blockCD) return;
    // Reset before the call, so that the callback finds a fresh count. The excess is dropped: with
    // a limit of 2, a sum of 2.03 restarts at 0, not at 0.03.
    blockTime = 0;
    blockDown();
}

} // namespace vorpel
