/*
 * Pins down the order of lifecycle steps, and what happens when objects are destroyed, cloned,
 * moved or replaced in the middle of them. Witness components append "name.step" to one shared
 * story, which Told hands over and empties, so each expectation covers only what happened since
 * the last call. Wake and enable are told as soon as an object is active, while start, update and
 * late need a frame. Several tests end by counting the object store to show that nothing is left
 * behind.
 */
#include "engine/world/Scene.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

Static<std::string> story;

/// Writes each of its steps into the story, and then does what the test has asked for that step.
struct Witness : Behaviour {
    static void Describe(Class<Witness, Behaviour>& c) {
        c.Field<&Witness::partners>("partners", Authored);
        c.Field<&Witness::tally>("tally", Scripted);
    }

    // The action is taken out of the map before it runs. It therefore happens once, even if it
    // triggers the same step again, and it stays alive in the local handle when it destroys this
    // witness.
    void Tell(const std::string& step) {
        *story += fmt::format("{}{}.{}", story->empty() ? "" : " ", Name(), step);
        if (const auto action = actions.extract(step)) action.mapped()();
    }

    void Awake() override {
        // Kept so that a test can tell whether a clone's fields were filled before it woke.
        partnersAtWake = partners.size();
        Tell("wake");
    }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void GiveBack() override { Tell("give"); }
    void OnTransformParentChanged() override { Tell("parent"); }

    std::map<std::string, std::function<void()>> actions;
    std::vector<Ref<Object>> partners;
    size_t partnersAtWake = 0;
    int tally = 0;
};

struct Ticker : Behaviour {
    void Update() override { transform().SetLocalPosition({Time::Now(), 0, 0}); }
};

// Refers to another asset, so that a chain can show that releasing one handle releases what hangs
// on it.
struct Asset : Object {
    Ref<Asset> next;
};

std::string Told() {
    return std::exchange(*story, "");
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, WakesAtOnceUnlessInactiveAndStartsBeforeUpdating) {
    auto& a = Spawn<Witness>("a");
    EXPECT_EQ(Told(), "a.wake a.enable");
    GameObject& b = GameObject::Create("b", &a.transform());
    b.SetActive(false);
    b.AddComponent<Witness>();
    EXPECT_EQ(Told(), "");
    b.SetActive(true);
    Frames();
    // Every start comes before the first update, and every update before the first late step.
    EXPECT_EQ(Told(), "b.wake b.enable a.start b.start a.update b.update a.late b.late");
    a.gameObject().SetActive(false);
    Frames();
    a.gameObject().SetActive(true);
    // Switching the parent off and on reaches the child as well, but neither wakes nor starts
    // again.
    EXPECT_EQ(Told(), "a.disable b.disable a.enable b.enable");
}

TEST_F(Lifecycle, DestroysParentsBeforeChildrenAtTheEndOfTheFrame) {
    const Ref<Witness> a = &Spawn<Witness>("a");
    const Ref<Witness> b = &Spawn<Witness>("b", &a->transform());
    GameObject& sleeper = GameObject::Create("c", &a->transform());
    sleeper.SetActive(false);
    // Added to an inactive object, this witness never wakes. At the end it gets "give" but no
    // "destroy".
    sleeper.AddComponent<Witness>();
    Frames();
    Told();

    // Destruction waits for the end of the frame, so both witnesses still get update and late. The
    // whole tree is then disabled before its first member is destroyed.
    Destroy(&a->gameObject());
    Frames();
    EXPECT_EQ(Told(), "a.update b.update a.late b.late a.disable b.disable a.destroy a.give b.destroy b.give c.give");
    EXPECT_FALSE(b);
    log.ExpectBrokenContracts();
    EXPECT_THROW(a->Name(), BrokenContract);
    // The two handles above are still held, yet they keep no destroyed object in the store.
    EXPECT_EQ(ObjectStore::Count(), 0u);
}

// Tries each change in each step, 64 pairs in all, on a small tree of root, "a" and "b". Whatever
// the change does to the tree, no object may outlast the scene.
TEST_F(Lifecycle, SurvivesAnyChangeInsideAnyStep) {
    using Change = void (*)(GameObject&);
    const Change changes[] = {
        [](GameObject& o) { DestroyImmediate(&o); },
        [](GameObject& o) { DestroyImmediate(&o.transform().Root()); },
        [](GameObject& o) { DestroyImmediate(o.GetComponent<Witness>()); },
        [](GameObject& o) { o.transform().Root().gameObject().SetActive(false); },
        [](GameObject& o) { o.transform().Root().gameObject().SetActive(true); },
        [](GameObject& o) { o.transform().SetParent(nullptr); },
        [](GameObject& o) { o.AddComponent<Witness>(); },
        [](GameObject& o) { Instantiate(o, o.transform().Parent()); },
    };
    for (const char* step : {"wake", "enable", "start", "update", "late", "parent", "disable", "destroy"}) {
        for (const Change change : changes) {
            const Ref<GameObject> root = &GameObject::Create("root");
            // While the root is inactive the witnesses do not wake, which leaves time to set the
            // action even for "wake" and "enable".
            root->SetActive(false);
            auto& witness = Spawn<Witness>("a", &root->transform());
            Spawn<Witness>("b", &witness.transform());
            witness.actions[step] = [&witness, change] { change(witness.gameObject()); };
            root->SetActive(true);
            Frames();
            // Brings about the "parent" step, which reaches descendants too. The root may already
            // be gone by now.
            if (root) root->transform().SetParent(&GameObject::Create("top").transform());
            world->ReplaceScene([] {});
            Frames();
            // A change made during disable or destroy can itself add objects while the first
            // replacement clears the scene, so the scene is replaced once more.
            world->ReplaceScene([] {});
            Frames();
            EXPECT_EQ(ObjectStore::Count(), 0u) << step;
        }
    }
    // Some pairs touch an object that is already gone. Errors about that are accepted, and others
    // fail the test.
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(HasSubstr("destroyed")));
}

TEST_F(Lifecycle, EndsOnlyTheStepThatThrows) {
    Spawn<Witness>("a").actions["update"] = [] { throw Error("no luck"); };
    Spawn<Witness>("b");
    Frames();
    EXPECT_THAT(Told(), testing::EndsWith("a.update b.update a.late b.late"));
    log.ExpectError("no luck");
}

TEST_F(Lifecycle, ClonesAuthoredFieldsBeforeWakingAndPointsThemIntoTheClone) {
    auto& outsider = Spawn<Witness>("outsider");
    auto& original = Spawn<Witness>("a");
    auto& child = Spawn<Witness>("b", &original.transform());
    // Two partners lie inside the tree to be cloned and one outside. The clone must point to its
    // own child and that child's transform, but to the same outsider.
    original.partners = {&child, &child.transform(), &outsider};
    original.tally = 5;

    const Ref<Witness> clone = Instantiate(original);
    Transform& clonedChild = clone->transform().GetChild(0);
    EXPECT_THAT(clone->partners,
                ElementsAre(clonedChild.gameObject().GetComponent<Witness>(), &clonedChild, &outsider));
    EXPECT_EQ(clone->partnersAtWake, 3u);
    // The tally is declared Scripted, not Authored, so the clone starts from the default instead
    // of 5.
    EXPECT_EQ(clone->tally, 0);
    EXPECT_NE(clone->Id(), original.Id());
}

TEST_F(Lifecycle, WakesACopyUnderItsParentThereWithoutAChangeOfParent) {
    Spawn<Witness>("b", &Spawn<Witness>("a").transform());
    SetGlobal("parent", &GameObject::Create("parent").transform());
    Told();
    Run("copy = Engine.Instantiate(Engine.GameObject.Find('a'), parent)");
    // The copy becomes the parent of its own clone. The clone must hold just "a" and "b", not
    // itself again.
    Run("again = Engine.Instantiate(copy, copy.transform)");
    EXPECT_EQ(Told(), "a.wake a.enable b.wake b.enable a.wake a.enable b.wake b.enable");
    Run("again.transform:SetParent(parent)");
    EXPECT_EQ(Told(), "a.parent b.parent");
}

TEST_F(Lifecycle, ReplacesTheSceneButForWhatIsKept) {
    Spawn<Witness>("old").actions["update"] = [&] { world->ReplaceScene([] { Spawn<Witness>("new"); }); };
    GameObject::Create("kept").KeepAcrossScenes();
    Frames();
    // The replacement was asked for during update, yet "old" still gets its late step, and its
    // last steps come before "new" wakes.
    EXPECT_THAT(Told(), testing::EndsWith("old.late old.disable old.destroy old.give new.wake new.enable"));
    EXPECT_TRUE(Scene::Find("kept"));
}

TEST_F(Lifecycle, KeepsAnAssetUntilItsLastHandleGoes) {
    Ref<Asset> first = Make<Asset>();
    first->next = Make<Asset>();
    Frames();
    EXPECT_EQ(ObjectStore::Count(), 2u);
    // The first asset holds the only handle to the second, so both go.
    first = nullptr;
    Frames();
    EXPECT_EQ(ObjectStore::Count(), 0u);
}

TEST_F(Lifecycle, WaitsForPlayMode) {
    MakeWorld(false);
    Spawn<Witness>("a");
    Frames();
    EXPECT_EQ(Told(), "");
    world->SetPlaying(true);
    EXPECT_EQ(Told(), "a.wake a.enable");
}

TEST_F(Lifecycle, RunsAFrameWithoutAllocating) {
    EXPECT_EQ(ClassOf<Ticker>().steps, 1u << static_cast<int>(Step::Update));
    for (int i = 0; i < 10; ++i) Spawn<Ticker>();
    // Starting the tickers may allocate, so these frames run before the counting.
    Frames(2);
    EXPECT_EQ(CountAllocations([&] { Frames(5); }), 0u);
}

} // namespace
} // namespace vorpel
