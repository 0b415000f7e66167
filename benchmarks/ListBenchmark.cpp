/*
 * Checks that a list's costs hardly depend on its length: filling and scrolling are measured with
 * few entries and with many, and scrolling is also checked for allocations.
 */
#include "Benchmark.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"
#include "ui/controls/lists/TList.h"

namespace vorpel {

VORPEL_BENCHMARK(ScrollingList) {
    TestWorld game;
    game.MakeWorld();
    auto& list = TestWorld::Spawn<TList>();
    list.rectTransform().SetSizeDelta({750, 1200});
    list.itemPrefab = &TestWorld::Spawn<TListItem>();
    list.onMainShow = [](int) {};

    const auto fill = [&](int count) {
        list.Init();
        // 7919 shares no factor with the counts used, so the second arguments are all different
        // and out of order: among 1,000 they begin 0, 919, 838.
        for (int id = 0; id < count; ++id) list.AddData(id, id * 7919 % count);
        list.InitDone();
    };
    const double fewFilled = BestCost([&] { fill(1000); }, 50) / 1000;
    Report("List: filling, an entry among 100,000", "one among 1,000",
           BestCost([&] { fill(100'000); }) / 100'000 / fewFilled, AtMost(3));

    // To and fro through the middle of the list.
    const auto scroll = [&] {
        // Goes 100 steps back, then 100 forward, so unless an end of the list stops it, a run
        // finishes where it began and the next one repeats it.
        for (int step = 0; step < 2000; ++step) list.ScrollToPos(list.currentPos + (step / 100 % 2 ? 37 : -37), 0);
    };
    const auto scrollCost = [&](int count) {
        fill(count);
        list.ScrollToIndex(count / 2, 0);
        return BestCost(scroll, 30);
    };
    const double fewScrolled = scrollCost(100);
    Report("List: a scroll step with 100,000 entries", "one with 100", scrollCost(100'000) / fewScrolled, AtMost(1.5));
    game.Frames();
    ReportFigure("List: allocations in 2,000 scroll steps", "none", CountAllocations(scroll), AtMost(0));
}

} // namespace vorpel
