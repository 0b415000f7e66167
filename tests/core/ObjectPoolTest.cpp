/*
 * Checks that a pool chosen by item type reuses freed items before making new ones, and that
 * removing it clears its items and ends its use.
 */
#include <gmock/gmock.h>

#include "core/pools/SuperObjectPool.h"

namespace vorpel {
namespace {

TEST(ObjectPool, HandsOutTheOldestFreeItemAndClearsEveryOneItMade) {
    int made = 0;
    std::vector<int> cleared;
    SuperObjectPool::Create<int>([&] { return std::make_shared<int>(++made); },
                                 [&](const auto& item) { cleared.push_back(*item); });
    const auto first = SuperObjectPool::Get<int>();
    const auto second = SuperObjectPool::Get<int>();
    // Item 2 goes back before item 1, so the loop gets 2, then 1, then a new 3.
    SuperObjectPool::Push(second);
    SuperObjectPool::Push(first);
    for (const int expected : {2, 1, 3}) EXPECT_EQ(*SuperObjectPool::Get<int>(), expected);

    SuperObjectPool::Remove<int>();
    EXPECT_THAT(cleared, testing::ElementsAre(1, 2, 3));
    EXPECT_THROW(SuperObjectPool::Get<int>(), Error);
}

} // namespace
} // namespace vorpel
