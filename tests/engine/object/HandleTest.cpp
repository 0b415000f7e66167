#include "support/EngineTest.h"

namespace vorpel {
namespace {

struct Trinket : Object {
    int shine = 1;
};

/// A device that no world is made with.
struct Telescope {};

using Handles = EngineTest;

TEST_F(Handles, BreakTheContractWhereNativeCodeUsesOneWithoutItsObject) {
    const Ref<Trinket> gone = Make<Trinket>();
    DestroyImmediate(gone);
    log.ExpectBrokenContracts(2);
    try {
        [[maybe_unused]] const int shine = gone->shine;
        ADD_FAILURE() << "used a handle without an object";
    } catch (const BrokenContract& broken) {
        EXPECT_THAT(broken.place, HasSubstr("engine_object_tests+0x"));
    }
    try {
        World::Device<Telescope>();
        ADD_FAILURE() << "found a device that is not there";
    } catch (const BrokenContract& broken) {
        EXPECT_THAT(broken.place, testing::MatchesRegex(".*HandleTest.cpp:[0-9]+"));
    }
}

TEST_F(Handles, LeaveTheScriptsOwnMistakesToTheScript) {
    const Ref<Trinket> gone = Make<Trinket>();
    SetGlobal("gone", gone);
    DestroyImmediate(gone);
    EXPECT_THAT(ErrorOf("return gone.name"), HasSubstr("destroyed"));
}

} // namespace
} // namespace vorpel
