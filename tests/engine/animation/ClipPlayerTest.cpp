/*
 * Plays animation clips on a small object tree and checks what moves and which events are heard.
 * The fixture spawns a Unit with a Receiver and a child Arm; tests put an Animation or an Animator
 * on the Unit, let time pass and read the pose. Tracks reach the Arm by its path, and events call
 * the Receiver's methods by name. The arm's x doubles as a clock, since Slide moves it evenly over
 * one second.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

/// Writes down the events that it hears.
class Receiver final : public Behaviour {
public:
    static void Describe(Class<Receiver, Behaviour>& c) {
        c.Method("Begin", [](Receiver& self) { self.heard += 'b'; });
        c.Method("End", [](Receiver& self) {
            self.heard += 'e';
            // The letter is noted before the callback runs, because the callback may destroy this
            // very object.
            self.onEnd();
        });
    }

    std::string heard;
    Callback<void()> onEnd;
};

class Clips : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        receiver = &Spawn<Receiver>("Unit");
        arm = &GameObject::Create("Arm", &receiver->transform()).transform();
    }

    /// One second in which the arm moves along x.
    static Ref<AnimationClip> Slide(const std::string& name, float from, float to, bool loop = false) {
        const auto clip = Make<AnimationClip>();
        clip->SetName(name);
        clip->loop = loop;
        clip->tracks = {{.path = "Arm", .x = AnimationCurve::Linear(0, from, 1, to)}};
        // The later event comes first in the list, yet Begin has to be heard before End.
        clip->SetEvents({{1, "End"}, {0, "Begin"}});
        return clip;
    }

    Animation& Play(Ref<AnimationClip> clip) {
        auto& player = receiver->gameObject().AddComponent<Animation>();
        player.clip = std::move(clip);
        player.Play();
        return player;
    }

    /// Idles, attacks while "order" is 1, and goes back once the attack is over.
    Animator& MakeAnimator(float fade = 0) {
        const auto controller = Make<AnimatorController>();
        controller->parameters = {{"order", 0}};
        // Idle holds x at 0 and attack runs from 10 to 20, so x alone tells the state and how far
        // it has got.
        controller->states = {{"idle", Slide("idle", 0, 0, true)}, {"attack", Slide("attack", 10, 20)}};
        // The first transition names no state to leave. While attack is already playing it must
        // not start it again, or x would stay near 10 for as long as order is 1.
        controller->transitions = {{.to = "attack", .when = {{"order", 1}}, .duration = fade},
                                   {.from = "attack", .to = "idle", .when = {{"order", 0}}, .exitTime = 1}};
        auto& animator = receiver->gameObject().AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }

    float ArmX() const { return arm->LocalPosition().x; }

    Ref<Receiver> receiver;
    Ref<Transform> arm;
};

TEST_F(Clips, MoveTransformsAndEndWithTheirLastEvent) {
    arm->SetLocalPosition({0, 7, 0});
    const auto clip = Slide("swing", 0, 4);
    // Without a path the track turns the player's own object. Half a turn about x makes it face
    // backwards.
    clip->tracks.push_back(
        {.property = TransformProperty::LocalEulerAngles, .x = AnimationCurve::Linear(0, 0, 1, 180)});
    clip->tracks.push_back(
        {.path = "Arm", .property = TransformProperty::LocalScale, .z = AnimationCurve::Linear(0, 1, 1, 3)});
    // A path that leads to no object must not stop the other tracks.
    clip->tracks.push_back({.path = "Nowhere"});
    const Animation& player = Play(clip);

    Advance(0.5);
    // Halfway, x is 2 of 4 and the z scale is 2, between 1 and 3. Components without a curve keep
    // what they had, such as the y of 7.
    EXPECT_THAT(arm->LocalPosition(), Near(Vector3(2, 7, 0)));
    EXPECT_THAT(arm->LocalScale(), Near(Vector3(1, 1, 2)));
    EXPECT_EQ(receiver->heard, "b");
    Advance(0.5);
    EXPECT_EQ(ArmX(), 4);
    EXPECT_THAT(receiver->transform().Forward(), Near(-axis::forward));
    EXPECT_FALSE(player.IsPlaying());
    Advance(2);
    EXPECT_EQ(receiver->heard, "be");
}

TEST_F(Clips, RaiseEachEventOnceALapWhateverTheSpeed) {
    // A frame lasts 1/60 second, so 59 frames stay short of the lap's end and the 60th raises End
    // and the next Begin. Speed 7 covers 20 * 7 / 60 = 2.33 laps. One huge step raises each event
    // once, an infinite speed gets no further than Begin, and running backwards raises nothing.
    const std::tuple<float, int, const char*> cases[] = {{1, 59, "b"},     {1, 60, "beb"},   {1, 150, "bebeb"},
                                                         {7, 20, "bebeb"}, {1e30f, 1, "be"}, {INFINITY, 9, "b"},
                                                         {-1, 90, ""}};
    for (const auto& [speed, frames, heard] : cases) {
        Animation& player = Play(Slide("walk", 0, 1, true));
        player.speed = speed;
        Frames(frames);
        EXPECT_EQ(std::exchange(receiver->heard, ""), heard) << speed << " for " << frames;
        // The next case adds another player to the same object; both would be heard if this one
        // stayed.
        DestroyImmediate(&player);
    }
}

TEST_F(Clips, LetAnEventStartAnotherOrDestroyTheObject) {
    Animation& player = Play(Slide("first", 0, 1));
    player.clips = {Slide("second", 5, 6)};
    EXPECT_FALSE(player.Play("third"));
    receiver->onEnd = [&] { player.Play("second"); };
    // The first clip ends after 1 second and its event starts the second, which is then 0.5
    // seconds in: 5.5.
    Advance(1.5);
    EXPECT_NEAR(ArmX(), 5.5, 1e-3);

    // The event destroys the player that is raising it, so the player must not touch itself or its
    // object afterwards.
    receiver->onEnd = [&] { DestroyImmediate(&player.gameObject()); };
    Advance(1);
    EXPECT_FALSE(arm);
}

TEST_F(Clips, ReportAnEventThatNobodyHears) {
    const auto clip = Make<AnimationClip>();
    clip->SetEvents({{0, "Nothing"}});
    Play(clip);
    Frames(3);
    log.ExpectError("Nothing has no receiver on \"Unit\"");
}

TEST_F(Clips, FollowTheAnimatorsParametersAndExitTimes) {
    SetGlobal("animator", MakeAnimator());
    Run("animator:SetInteger('order', 1) animator.speed = 2");
    // Setting a parameter changes no state by itself; that happens when a frame is run.
    EXPECT_EQ(Eval<std::string>("animator.currentState"), "idle");
    Advance(0.25);
    // At speed 2, 0.25 seconds are half the attack: 10 + 0.5 * 10.
    EXPECT_NEAR(ArmX(), 15, 1e-3);

    Run("animator:SetInteger('order', 0)");
    Advance(0.25);
    // The attack has just reached its exit time, but the transition is taken in the frame after.
    EXPECT_EQ(Eval<std::string>("animator.currentState"), "attack");
    Frames();
    EXPECT_EQ(Eval<std::string>("animator.currentState"), "idle");
    EXPECT_THAT(ErrorOf("animator:SetInteger('odrer', 1)"), HasSubstr("\"Unit\" has no parameter \"odrer\""));
}

TEST_F(Clips, FadeFromTheOldPose) {
    MakeAnimator(0.5f).SetInteger("order", 1);
    Frames(3);
    // After 0.05 of 0.5 seconds the attack weighs a tenth: 0.1 * 10.5 + 0.9 * 0 is about 1.
    EXPECT_NEAR(ArmX(), 1, 0.1);
    Advance(0.45);
    EXPECT_NEAR(ArmX(), 15, 1e-3);
}

TEST_F(Clips, GoOnAfterDisablingButStartOverAfterDeactivating) {
    Animator& animator = MakeAnimator();
    animator.SetInteger("order", 1);
    Advance(0.2);
    animator.SetEnabled(false);
    // This second does not count for the clip: 0.2 before it and 0.2 after it make 14.
    Advance(1);
    animator.SetEnabled(true);
    Advance(0.2);
    EXPECT_NEAR(ArmX(), 14, 1e-3);

    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    Advance(0.1);
    // Going on from 0.4 would give 15; 11 shows that the attack began anew.
    EXPECT_NEAR(ArmX(), 11, 1e-3);
}

TEST_F(Clips, LoadWithTheirControllerFromAuthoredFiles) {
    const auto package = OpenAssets({
        {"grow.clip", R"({"tracks": [{"path": "Arm", "property": "localScale",
                                      "y": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]}}],
                          "events": [{"time": 1, "function": "End"}]})"},
        {"plant.controller", R"({"states": [{"name": "seed", "clip": {"name": "wait", "length": 0.5}},
                                            {"name": "grow", "clip": "grow", "speed": 2}],
                                 "transitions": [{"from": "seed", "to": "grow", "exitTime": 1}]})"},
    });
    const auto controller = package->LoadAsset<AnimatorController>("plant");
    EXPECT_EQ(controller->Clips().at(0)->Name(), "wait");
    receiver->gameObject().AddComponent<Animator>().SetController(controller);
    // Exit times count in laps, so the clip of 0.5 seconds meets its 1 after 0.5 seconds. Grow
    // then runs for 0.25 seconds at speed 2, which is half its way from 1 to 3.
    Advance(0.75);
    EXPECT_THAT(arm->LocalScale(), Near(Vector3(1, 2, 1)));
    Advance(0.25);
    EXPECT_EQ(receiver->heard, "e");
}

TEST_F(Clips, AreRefusedByNameWhenTheyMakeNoSense) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a.controller", "{}", "needs a state"},
        {"a.controller", R"({"states": [{"name": "x"}], "transitions": [{"to": "y"}]})", "unknown state \"y\""},
        {"a.controller", R"({"states": [{"name": "x"}], "transitions": [{"to": "x", "when": {"p": 1}}]})",
         "unknown parameter \"p\""},
        {"a.clip", R"({"events": [{"time": -1, "function": "F"}]})", "before the start"},
        {"a.clip", R"({"tracks": [{"property": "colour"}]})", "colour"},
    };
    for (const auto& [file, content, reason] : cases) {
        EXPECT_THAT(RefusalOf({{file, content}}), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
    }
}

} // namespace
} // namespace vorpel
