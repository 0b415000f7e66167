/*
 * Hands each drawn frame's game time to the `round` callback while the loop is switched on.
 */
#include "scene/battle/BattleLoop.h"

namespace vorpel {

void BattleLoop::Describe(Class<BattleLoop, Behaviour>& c) {
    c.Doc("The tick of the scripts' battle rules: `round` once in every frame while it runs.");
    c.Method<&BattleLoop::SetFps>("SetFps").Doc(
        "newFps", "Only stores a rate of ticks: the tick follows the frames that are drawn, whatever the rate.");
    c.Method<&BattleLoop::SetRun>("SetRun").Doc("run",
                                                "Starts (true) or stops (false) calling `round`; it starts stopped.");
    c.Method<&BattleLoop::IsRun>("IsRun").Doc("Whether `round` is being called in every frame.");
    c.Field<&BattleLoop::round>("round", Writable)
        .Doc("Called in every frame while running, with the frame's game time in seconds; set it from a script.");
    c.Field<&BattleLoop::fps>("fps", Authored)
        .Doc("The rate that `SetFps` would store, set again on enable; it does not change the tick.");
}
VORPEL_REGISTER(BattleLoop);

// A rate of 15 stores an interval of about 0.067 seconds, and a rate of 0 stores 0 instead of
// dividing by it. `Update` reads neither value.
void BattleLoop::SetFps(float newFps) {
    fps = newFps;
    interval = DivideOr(1, fps, 0);
}

void BattleLoop::Update() {
    // The time passed varies from frame to frame, so rules that need an even pace must scale by it
    // and not count calls.
    if (isRun) round(Time::Delta());
}

} // namespace vorpel
