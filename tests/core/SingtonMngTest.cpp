/*
 * Checks a registry that keeps one component of each type below a root object, and a queue that
 * runs posted tasks during frames. The tests replace the scene or destroy the root and then let
 * frames pass, since both the removal of the managers and the running of tasks show only after a
 * frame.
 */
#include <thread>

#include "core/registry/SingtonMng.h"
#include "core/registry/YieldHelper.h"
#include "core/tasks/UnityDispatcher.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

struct Manager : Behaviour, ISington {
    void SingtonInit() override { ++inits; }
    int inits = 0;
};

struct Service : Manager {};

// Never ends by itself, so its handle can stop waiting only when something else stops the
// sequence.
Sequence Forever() {
    for (;;) co_await NextFrame{};
}

using Registry = EngineTest;

TEST_F(Registry, KeepsOneOfEachThroughASceneLoad) {
    auto& manager = SingtonMng::GetMono<Manager>();
    world->ReplaceScene([] {});
    Frames();
    EXPECT_EQ(&SingtonMng::GetMono<Manager>(), &manager);
    EXPECT_EQ(manager.inits, 1);
    EXPECT_EQ(manager.Name(), "Manager");
    EXPECT_EQ(manager.transform().Parent()->Name(), "SingtonMng");
}

TEST_F(Registry, LosesOnlyTheRestartScopedOnesWithItsRoot) {
    const Ref<Manager> manager = &SingtonMng::GetMono<Manager>();
    const Ref<Service> service = &SingtonMng::GetMonoDontDestroy<Service>();
    const SequenceHandle sequence = YieldHelper::StartYield(Forever());
    std::vector<bool> managerWasThere;
    // The single true shows that subscribers are called once, while the manager is still alive.
    SingtonMng::Subscribe([&] { managerWasThere.push_back(static_cast<bool>(manager)); });

    SingtonMng::Destroy();
    // Destroying takes effect later: directly after the call the manager is still registered.
    EXPECT_TRUE(SingtonMng::Contains<Manager>());
    Frames();
    EXPECT_THAT(managerWasThere, ElementsAre(true));
    EXPECT_FALSE(manager || sequence->KeepWaiting() || SingtonMng::Contains<SingtonMng>());
    EXPECT_FALSE(SingtonMng::Contains<Service>());
    // The registry has forgotten the service, but its object lived on, and asking again finds that
    // one instead of making a second.
    EXPECT_EQ(&SingtonMng::GetMonoDontDestroy<Service>(), service.Get());
}

using TaskQueue = EngineTest;

TEST_F(TaskQueue, RunsTasksInOrderPastFailuresAndNewOnesAFrameLater) {
    std::string ran;
    std::thread([&] {
        // This task posts another while it runs, and that one waits for the next frame, so c
        // follows a and b.
        UnityDispatcher::PostTask([&] { UnityDispatcher::PostTask([&] { ran += 'c'; }); });
        UnityDispatcher::PostTask([&] { ran += 'a'; });
        UnityDispatcher::PostTask([] { throw Error("no luck"); });
        UnityDispatcher::PostTask(nullptr);
        UnityDispatcher::PostTask([&] { ran += 'b'; });
    }).join();
    // The dispatcher is first asked for after the tasks were posted, so they must wait in a queue
    // that does not depend on its instance, nor on the root and scene replaced next.
    UnityDispatcher::Instance();
    SingtonMng::Destroy();
    world->ReplaceScene([] {});
    Frames();
    EXPECT_EQ(ran, "ab");
    Frames();
    EXPECT_EQ(ran, "abc");
    // One error comes from the thrown exception and one from the null task; neither keeps b from
    // running.
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre(R"(UnityDispatcher on "UnityDispatcher": no luck)",
                            testing::StartsWith(R"(UnityDispatcher on "UnityDispatcher": )")));
}

} // namespace
} // namespace vorpel
