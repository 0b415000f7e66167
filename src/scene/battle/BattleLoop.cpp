#include "scene/battle/BattleLoop.h"

namespace vorpel {

void BattleLoop::Describe(Class<BattleLoop, Behaviour>& c) {
    c.Method<&BattleLoop::SetFps>("SetFps");
    c.Method<&BattleLoop::SetRun>("SetRun");
    c.Method<&BattleLoop::IsRun>("IsRun");
    c.Field<&BattleLoop::round>("round", Writable);
    c.Field<&BattleLoop::fps>("fps", Authored);
}
VORPEL_REGISTER(BattleLoop);

void BattleLoop::SetFps(float newFps) {
    fps = newFps;
    interval = DivideOr(1, fps, 0);
}

void BattleLoop::Update() {
    if (isRun) round(Time::Delta());
}

} // namespace vorpel
