#include <lua.hpp>

#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

thread_local lua_Alloc scriptAllocator = nullptr;
thread_local Allocated scriptAllocated;

/// A block that the script state takes, or grows, counts as one allocation of its new size, as `operator new` counts
/// a vector that grows.
void* CountScriptAllocation(void* state, void* block, size_t oldSize, size_t size) {
    if (size > 0 && (!block || size > oldSize)) {
        ++scriptAllocated.count;
        scriptAllocated.bytes += size;
    }
    return scriptAllocator(state, block, oldSize, size);
}

using Store = EngineTest;

TEST_F(Store, GivesAScriptsGameObjectNoMoreThanItNeeds) {
#ifdef VORPEL_SANITIZED
    GTEST_SKIP() << "The sanitizers' allocator would count the script state's blocks twice";
#endif
    constexpr int count = 1000;
    Run("made = {} function Make(count) for i = 1, count do made[i] = Engine.GameObject('x') end end Make(10)");
    lua_State* script = nullptr;
    Lua().Protected([&](lua_State* L) { script = L; });
    void* state = nullptr;
    scriptAllocator = lua_getallocf(script, &state);
    lua_setallocf(script, CountScriptAllocation, state);
    scriptAllocated = {};
    const Allocated native = MeasureAllocations([&] { Run(fmt::format("Make({})", count)); });
    lua_setallocf(script, scriptAllocator, state);

    // Two blocks for the object (104 bytes) and its transform (224), and their slots in the table of handles (16 each,
    // a page at a time); the script's value for the object (112) and its entries in the script's tables.
    const double allocations = static_cast<double>(native.count + scriptAllocated.count) / count;
    const double bytes = static_cast<double>(native.bytes + scriptAllocated.bytes) / count;
    RecordProperty("allocations", fmt::format("{:.2f}", allocations));
    RecordProperty("bytes", fmt::format("{:.0f}", bytes));
    EXPECT_LE(allocations, 4.0);
    EXPECT_LE(bytes, 530.0);
}

} // namespace
} // namespace vorpel
