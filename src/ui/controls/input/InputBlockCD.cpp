#include "ui/controls/input/InputBlockCD.h"

#include "engine/device/Input.h"

namespace vorpel {

void InputBlockCD::Describe(Class<InputBlockCD, Behaviour>& c) {
    c.Field<&InputBlockCD::blockCD>("blockCD", Authored | Scripted);
    c.Field<&InputBlockCD::blockDown>("blockDown", Writable);
    c.Method<&InputBlockCD::startCD>("startCD");
    c.Method<&InputBlockCD::stopCD>("stopCD");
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
    blockTime = 0;
    blockDown();
}

} // namespace vorpel
