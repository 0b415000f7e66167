#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The tick of the scripts' battle rules: once in every frame, with the frame's time.
class BattleLoop final : public Behaviour {
public:
    static void Describe(Class<BattleLoop, Behaviour>& c);

    /// Only stored: the tick follows the frames that are drawn.
    void SetFps(float newFps);

    void SetRun(bool run) { isRun = run; }
    bool IsRun() const { return isRun; }

    void OnEnable() override { SetFps(fps); }
    void Update() override;

    Callback<void(float)> round;

private:
    float fps = 15;
    float interval = 1;
    bool isRun = false;
};

} // namespace vorpel
