/*
 * Checks that the battle loop calls its script once a frame while it runs, and that the script can
 * stop it from within.
 */
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using BattleTick = EngineTest;

TEST_F(BattleTick, ComesEveryFrameWithScaledTimeWhileItRuns) {
    Run(R"(ticks = {}
           loop = Engine.GameObject('Battle'):AddComponent(BattleLoop)
           loop:SetFps(0)
           loop.round = function(delta) table.insert(ticks, delta * 60) loop:SetRun(#ticks < 3) end
           Engine.Time.timeScale = 2)");
    Frames(2);
    EXPECT_FALSE(Eval<bool>("loop:IsRun() or #ticks > 0"));
    Run("loop:SetRun(true)");
    Frames(5);
    // At a time scale of 2 a frame lasts 2/60 s, which times 60 is 2. The third call stops the
    // loop, so the last two frames add nothing.
    EXPECT_THAT(Eval<std::vector<float>>("ticks"),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::FloatEq(2))));
}

} // namespace
} // namespace vorpel
