#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using Store = EngineTest;

TEST_F(Store, GivesAScriptsGameObjectNoMoreThanItNeeds) {
#ifdef VORPEL_SANITIZED
    GTEST_SKIP() << "The sanitizers' allocator also counts what the script language allocates";
#endif
    constexpr int count = 1000;
    Run("made = {} function Make(count) for i = 1, count do made[i] = Engine.GameObject('x') end end Make(10)");
    const Allocated allocated = MeasureAllocations([&] { Run(fmt::format("Make({})", count)); });
    // The object, its transform and its list of components; the table of handles grows by doubling.
    EXPECT_LE(static_cast<double>(allocated.count) / count, 3.1);
    EXPECT_LE(static_cast<double>(allocated.bytes) / count, 500.0);
}

} // namespace
} // namespace vorpel
