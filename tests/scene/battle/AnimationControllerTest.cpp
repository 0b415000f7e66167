/*
 * Drives an animation controller through its script interface and checks what reaches the
 * animator: the integers curStatus and nextStatus, the current state and the playback speed. The
 * fixture builds the unit asleep, with a table from names to codes and an animator whose
 * transitions wait for those codes in nextStatus. Each test wakes the unit itself, so it can still
 * change the settings first. After that a test asks for a state in Lua, lets time pass and looks
 * at both sides.
 */
#include "scene/battle/AnimationController.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

/// A unit with the states "idle", "move" and "attack". The clip "taunt" has no code, and the code of "die" no clip.
class UnitAnimation : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& object = GameObject::Create("Knight");
        // The object stays inactive while its fields are filled in, so the component wakes with a
        // complete table and an animator. Without this, the duplicate code in the last test would
        // come too late.
        object.SetActive(false);
        unit = &object.AddComponent<AnimationController>();
        unit->nameCodeList = {{"idle", 0}, {"move", 1}, {"attack", 2}, {"die", 3}};
        unit->animator = animator = &object.AddComponent<Animator>();
        animator->SetController(MakeController());
        SetGlobal("unit", unit);
    }

    static Ref<AnimatorController> MakeController() {
        const auto controller = Make<AnimatorController>();
        controller->parameters = {{"curStatus", 0}, {"nextStatus", 0}};
        for (const auto& [name, length] : {std::pair{"idle", 2.0f}, {"move", 1}, {"attack", 0.5f}, {"taunt", 3}}) {
            const auto clip = Make<AnimationClip>();
            clip->SetName(name);
            clip->SetLength(length);
            controller->states.push_back({name, clip});
        }
        // The change to "move" needs just the code, while "attack" also waits for half of the
        // running clip. From "idle", which lasts 2 s, that is 1 s.
        controller->transitions = {{.to = "move", .when = {{"nextStatus", 1}}},
                                   {.to = "attack", .when = {{"nextStatus", 2}}, .exitTime = 0.5f}};
        return controller;
    }

    void Wake() { unit->gameObject().SetActive(true); }

    Ref<AnimationController> unit;
    Ref<Animator> animator;
};

TEST_F(UnitAnimation, TakesTheSpeedOnlyOnceTheStateIsEntered) {
    Wake();
    // The result is the plain length of the clip; the speed of 2 does not halve it.
    EXPECT_EQ(Eval<float>("unit:Play('attack', 2)"), 0.5);
    // At 0.9 s the exit time of 1 s has not come, so "idle" must go on at its own speed; at 1.1 s
    // the state and the speed have both changed.
    Advance(0.9);
    EXPECT_EQ(animator->GetInteger("curStatus"), 0);
    EXPECT_EQ(animator->speed, 1);
    Advance(0.2);
    EXPECT_EQ(animator->GetInteger("curStatus"), 2);
    EXPECT_EQ(animator->speed, 2);

    // Asking for the state that is already playing leaves its speed alone, so 5 is dropped.
    Run("unit:Play('attack', 5)");
    Frames(3);
    EXPECT_EQ(animator->speed, 2);
}

TEST_F(UnitAnimation, ShowsTheAnimatorsTwoParametersAsProperties) {
    Wake();
    Run("unit:Play('attack')");
    EXPECT_THAT(Eval<std::vector<int>>("{unit.curStatus, unit.nextStatus}"), ElementsAre(0, 2));
    Run("unit.nextStatus = 1");
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "move");
    EXPECT_THAT(Eval<std::vector<int>>("{unit.curStatus, unit.nextStatus}"), ElementsAre(1, 1));
    Run("unit.curStatus = 3");
    EXPECT_EQ(animator->GetInteger("curStatus"), 3);
}

TEST_F(UnitAnimation, IgnoresANameWithoutClipOrCode) {
    Wake();
    Run("unit:Play('move')");
    // Play needs both a clip and a code and otherwise returns 0 without touching nextStatus.
    // GetLength and HasState go by the clip alone, hence 3 and true for "taunt".
    EXPECT_THAT(Eval<std::vector<float>>(
                    "{unit:Play('taunt'), unit:Play('die', 2), unit:GetLength('taunt'), unit:GetLength('die')}"),
                ElementsAre(0, 0, 3, 0));
    EXPECT_TRUE(Eval<bool>("unit:HasState('taunt') and not unit:HasState('die')"));
    EXPECT_EQ(animator->GetInteger("nextStatus"), 1);
}

TEST_F(UnitAnimation, StaysPausedThroughAChangeAndGoesOnAtSpeedOne) {
    Wake();
    // The pause outlasts the change of state, and the speed of 3 asked for meanwhile is not taken
    // up afterwards.
    Run("unit:Pause(true) unit:Play('move', 3)");
    Frames(2);
    EXPECT_EQ(animator->GetInteger("curStatus"), 1);
    EXPECT_EQ(animator->speed, 0);
    Run("unit:Pause(false)");
    Frames(2);
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(UnitAnimation, PlaysAtOneAfterBeingEnabledAgainOrAskedForTheStateAgain) {
    Wake();
    for (const char* script : {"unit:Play('move', 3) unit.enabled = false unit.enabled = true",
                               "unit:Play('attack', 3) unit:PlayNowState()"}) {
        // Neither script asks for 9, so a speed of 1 at the end must have been written during this
        // round.
        animator->speed = 9;
        Run(script);
        Advance(1);
        EXPECT_EQ(animator->speed, 1) << script;
    }
}

TEST_F(UnitAnimation, LetsAScriptWaitForTheClip) {
    Wake();
    // Waiting for "die", which has no clip, must not hold the coroutine up. The wait for "move"
    // then takes its 1 s, so done is still nil at 0.9 s and set at 1.1 s.
    Run("coroutine.wrap(function() Engine.Yield(unit:YieldPlay('die')) Engine.Yield(unit:YieldPlay('move')) done = "
        "true end)()");
    Advance(0.9);
    EXPECT_EQ(animator->CurrentState(), "move");
    EXPECT_TRUE(Eval<bool>("done == nil"));
    Advance(0.2);
    EXPECT_TRUE(Eval<bool>("done"));
}

TEST_F(UnitAnimation, NamesWhatIsWrongWithItsSettings) {
    // Code 1 already belongs to "move".
    unit->nameCodeList.push_back({"flee", 1});
    Wake();
    log.ExpectError("\"Knight\" has the code 1 twice");

    Spawn<AnimationController>("Squire");
    Frames(3);
    log.ExpectError("\"Squire\" has no animator");
}

} // namespace
} // namespace vorpel
