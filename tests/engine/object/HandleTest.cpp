/*
 * Follows handles past the end of their objects and worlds. A handle turns false as soon as its
 * object is destroyed, yet goes on telling that object from others, even when a new one takes its
 * slot. Native code that uses a dead handle breaks a contract, while a script gets an ordinary
 * error.
 */
#include "support/EngineTest.h"

namespace vorpel {
namespace {

struct Trinket : Object {
    int shine = 1;
};

/// A device that no world is made with.
struct Telescope {};

/// Keeps a callback on itself, as an asset that listens to its own parts does.
struct Beacon : Object {
    Beacon() {
        // Names the beacon itself as the callback's owner; the callback dies with it and must not
        // keep it alive.
        onPing = {this, [this] { ++pings; }};
    }
    Callback<void()> onPing;
    int pings = 0;
};

using Handles = EngineTest;

TEST_F(Handles, BreakTheContractWhereNativeCodeUsesOneWithoutItsObject) {
    const Ref<Trinket> gone = Make<Trinket>();
    DestroyImmediate(gone);
    // One for each of the two blocks below; both are caught as BrokenContract.
    log.ExpectBrokenContracts(2);
    try {
        [[maybe_unused]] const int shine = gone->shine;
        ADD_FAILURE() << "used a handle without an object";
    } catch (const BrokenContract& broken) {
        // A dead handle is reported by module and offset, a missing device by source file and
        // line.
        EXPECT_THAT(broken.place, HasSubstr("engine_object_tests+0x"));
    }
    try {
        World::Device<Telescope>();
        ADD_FAILURE() << "found a device that is not there";
    } catch (const BrokenContract& broken) {
        EXPECT_THAT(broken.place, testing::MatchesRegex(".*HandleTest.cpp:[0-9]+"));
    }
}

TEST_F(Handles, StayDeadPastTheirWorldAndMayBeDroppedThen) {
    static Ref<Trinket> kept;
    kept = Make<Trinket>();
    Ref<GameObject> object = &GameObject::Create("a");
    Ref<Transform> place = &object->transform();

    MakeWorld();
    EXPECT_FALSE(kept || object || place);
    // New objects may now take the slots that the old handles name, and that must not bring those
    // back to life.
    for (int i = 0; i < 10; ++i) Make<Trinket>();
    Frames();
    const Ref<Trinket> later = Make<Trinket>();
    EXPECT_FALSE(kept || object || place);
    EXPECT_NE(later, kept);
    EndWorld();
    // No world is left here, so letting go of a handle must not need one.
    object = nullptr;
    place = nullptr;
    kept = nullptr;
}

TEST_F(Handles, LeaveTheScriptsOwnMistakesToTheScript) {
    const Ref<Trinket> gone = Make<Trinket>();
    SetGlobal("gone", gone);
    DestroyImmediate(gone);
    EXPECT_THAT(ErrorOf("return gone.name"), HasSubstr("destroyed"));
}

TEST_F(Handles, FindTheirObjectGoneAtOnceAndTellDestroyedOnesApart) {
    Ref<Trinket> first = Make<Trinket>();
    const Ref<Trinket> second = Make<Trinket>();
    const Ref<Trinket> firstAgain = first.Get();
    DestroyImmediate(first);
    DestroyImmediate(second);
    EXPECT_FALSE(first || second);
    // Both handles lost their object, but they still name the same one and compare equal.
    EXPECT_EQ(first, firstAgain);
    EXPECT_NE(first, second);
    EXPECT_NE(first, Ref<Trinket>());

    Frames();
    const Ref<Trinket> later = Make<Trinket>();
    EXPECT_TRUE(later);
    EXPECT_FALSE(first || second);
    EXPECT_NE(later, first);
    EXPECT_NE(later, second);
    EXPECT_EQ(later->shine, 1);
}

TEST_F(Handles, GiveAScriptANewValueForAnObjectInTheSlotOfADestroyedOne) {
    const Ref<Trinket> gone = Make<Trinket>();
    SetGlobal("gone", gone);
    DestroyImmediate(gone);
    Frames();
    SetGlobal("later", Make<Trinket>());
    // rawequal passes over any equality metamethod, so the two script values themselves must
    // differ.
    EXPECT_TRUE(Eval<bool>("not rawequal(gone, later) and Engine.IsNull(gone) and not Engine.IsNull(later)"));
}

TEST_F(Handles, LetAnAssetGoThatKeepsACallbackOnItself) {
    Ref<Beacon> beacon = Make<Beacon>();
    beacon->onPing();
    EXPECT_EQ(beacon->pings, 1);
    const Callback<void()> kept = beacon->onPing;
    beacon = nullptr;
    Frames();
    // Were the callback's owner counted as a holder, the beacon would hold itself and the count
    // would stay at 1.
    EXPECT_EQ(ObjectStore::Count(), 0u);
    EXPECT_FALSE(kept);
    // Calling a callback whose owner has gone does nothing; running it would touch the freed
    // beacon.
    kept();
}

} // namespace
} // namespace vorpel
