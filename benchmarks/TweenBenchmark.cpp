/*
 * Checks that a running tween costs about the same among 10,000 as among 100, and that a frame of
 * 10,000 allocates nothing.
 */
#include "Benchmark.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"
#include "ui/controls/animation/TransformTweens.h"

namespace vorpel {

VORPEL_BENCHMARK(Tweens) {
    constexpr int stepsARun = 500'000;
    TestWorld game;
    const auto costWith = [&](int count) {
        game.MakeWorld();
        for (int i = 0; i < count; ++i) {
            auto& tween = TestWorld::Spawn<ScaleAnimation>();
            // Looping keeps the tweens at work through all the measured frames.
            tween.isLoop = true;
            tween.Play();
        }
        // Both sizes make 500,000 tween steps: 100 tweens run for 5,000 frames, 10,000 for 50.
        return BestCost([&] { game.Frames(stepsARun / count); });
    };
    // The small world is measured first, so the world of 10,000 is the one left for the allocation
    // count below.
    const double few = costWith(100);
    Report("Tweens: cost of one among 10,000", "one among 100", costWith(10'000) / few, AtMost(1.5));
    ReportFigure("Tweens: allocations in a frame of 10,000", "none", CountAllocations([&] { game.Frames(); }),
                 AtMost(0));
}

} // namespace vorpel
