#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Reports each `blockCD` seconds that pass without a press.
class InputBlockCD final : public Behaviour {
public:
    static void Describe(Class<InputBlockCD, Behaviour>& c);

    void startCD();
    void stopCD() { working = false; }

    void Update() override;

    float blockCD = 0;
    Callback<void()> blockDown;

private:
    double blockTime = 0;
    bool working = false;
};

} // namespace vorpel
