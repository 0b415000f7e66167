#pragma once

#include "engine/world/Sequence.h"

namespace vorpel {

/// A wait that lasts until somebody triggers it, and carries one value each way.
class WaitForEvent final : public Wait {
public:
    static void Describe(Class<WaitForEvent, Wait>& c);

    explicit WaitForEvent(Value arg) : arg(std::move(arg)) {}

    void TrigEvent(Value answer) {
        arg = std::move(answer);
        eventAppear = true;
    }

    bool KeepWaiting() const override { return !eventAppear; }

    Value arg;

private:
    bool eventAppear = false;
};

} // namespace vorpel
