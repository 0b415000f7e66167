#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Reports the primary button wherever it is held, and a long time without a press.
class MouseEvent final : public Behaviour {
public:
    static void Describe(Class<MouseEvent, Behaviour>& c);

    void OnEnable() override { startWaitTime = Time::Exact(); }
    void Update() override;

    Callback<void()> onMouseDown;     ///< Every frame.
    Callback<void()> unclickCallback; ///< Once: it is cleared after its call.
    int unclickTime = 10;             ///< In seconds.
    bool isUnclickWait = false;

private:
    double startWaitTime = 0;
};

} // namespace vorpel
