/*
 * Checks that a new world takes over nothing from the one before, and that the old one stays
 * usable for its objects until their last steps are done. The first test dirties time, layers,
 * step lists, transform counters and the exit status, and then reads them all again after
 * MakeWorld. The second records from within the dying objects what they can still see.
 */
#include "engine/base/ScopeExit.h"
#include "engine/world/Scene.h"
#include "engine/world/Steps.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

/// Moves each frame, and keeps a sequence waiting.
struct Runner : Behaviour {
    void Start() override { StartSequence(Later()); }
    void Update() override { transform().SetLocalPosition({Time::Now(), 0, 0}); }

    Sequence Later() {
        co_await Seconds{10};
        *hasResumed = true;
    }

    // Shared, because it is read after the runner has gone with its world.
    std::shared_ptr<bool> hasResumed = std::make_shared<bool>(false);
};

/// In its last steps, as the world ends, it reaches each part of the world's state.
struct LastWord : Behaviour {
    void Start() override { StartSequence(Hold()); }

    void OnDestroy() override {
        Reach("destroy");
        // The flag stops the object made here from making another in turn when it is destroyed as
        // well.
        if (isFirst) GameObject::Create("made at the end").AddComponent<LastWord>().isFirst = false;
    }

    void GiveBack() override { Reach("give"); }

    Sequence Hold() {
        // The wait below never finishes in the test, so this runs when the suspended sequence is
        // discarded and its locals are destroyed.
        const ScopeExit atEnd([this] { Reach("sequence"); });
        co_await Seconds{10};
    }

    void Reach(const std::string& step) {
        notes->push_back(fmt::format("{} {} {} {} {} {}", step, Time::FrameCount(), Time::Scale(),
                                     Scene::Roots().size(), Steps::AnyoneTakes(Step::Update),
                                     Layers::FromName("Water")));
        Application::Quit(2);
    }

    // Empty, but overriding it puts the component on the list of those that take updates, which
    // Reach asks about.
    void Update() override {}

    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
    bool isFirst = true;
};

using Worlds = EngineTest;

TEST_F(Worlds, BeginEachFromACleanState) {
    Time::SetScale(2);
    auto& runner = Spawn<Runner>("a");
    GameObject::Create("b", &runner.transform());
    Frames(3);
    EXPECT_EQ(Layers::FromName("Water"), 8);
    Application::Quit(3);
    const auto hasResumed = runner.hasResumed;
    // Without any moves so far, the zero expected of the new world would prove nothing.
    ASSERT_GT(Transform::MoveCount(), 0u);

    MakeWorld();
    EXPECT_EQ(ObjectStore::Count(), 0u);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Exact(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    EXPECT_FALSE(Steps::AnyoneTakes(Step::Update));
    EXPECT_EQ(Transform::MoveCount(), 0u);
    EXPECT_EQ(Transform::TreeChangeCount(), 0u);
    EXPECT_EQ(Layers::NameOf(8), "");
    EXPECT_EQ(Application::ExitStatus(), std::nullopt);

    // Goes well past the 10 seconds the old runner waited for, so a sequence left over would have
    // resumed. At 60 frames a second, 20 seconds make 1200 frames.
    Advance(20);
    EXPECT_FALSE(*hasResumed);
    EXPECT_EQ(Time::FrameCount(), 1200);
}

TEST_F(Worlds, LetTheLastStepsOfTheirObjectsReachTheirStateAsTheyEnd) {
    auto& last = Spawn<LastWord>("a");
    Frames(2);
    const auto notes = last.notes;

    EndWorld();
    // Deactivation ends the sequence and then takes the component off the step lists. The object made on the way is a
    // second root, and ends too.
    EXPECT_THAT(*notes, ElementsAre("sequence 2 1 1 true 8", "destroy 2 1 1 false 8", "give 2 1 2 false 8"));
    MakeWorld();
    EXPECT_EQ(ObjectStore::Count(), 0u);
    EXPECT_EQ(Application::ExitStatus(), std::nullopt);
}

} // namespace
} // namespace vorpel
