#include "engine/world/World.h"

#include "engine/base/Contract.h"
#include "engine/world/Clock.h"
#include "engine/world/Scene.h"
#include "engine/world/Steps.h"

namespace vorpel {
namespace {

/// A frame that would need more fixed steps drops the rest, or a slow machine would fall ever further behind.
constexpr int mostFixedSteps = 100;

template <class Notify>
void NotifyAll(Notify notify) {
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour->HasWoken() && !behaviour->IsDying()) Guarded([&] { notify(*behaviour); });
    }
}

} // namespace

World::World(Settings settings, Devices devices, bool isPlaying)
    : settings(std::move(settings)), devices(std::move(devices)), isPlaying(isPlaying) {
    if (current) throw Error("There is a world already");
    current = this;
}

// Each step of the end comes while everything that it may reach is still there.
//  1. The requests that name objects or build a scene, which nothing is to carry out now.
//  2. Every object. Its last steps may read the clocks, search the scene, leave the step lists and start sequences.
//  3. What the Parts keep in `Static`s, which may hold handles, callbacks and routines.
//  4. The routines that still wait. Locals of their sequences end with them, and may still reach the rest of the
//     kernel's state, which outlives them for that reason. What these two steps made goes too.
//  5. The systems, which the objects' last steps may have used, and then the devices, which the clocks read.
// The kernel's state itself is plain by then. The table of handles outlives every world, since a handle that a static
// holds may be dropped after the world has ended, and must still be found dead.
World::~World() {
    nextScene = nullptr;
    timedDestructions.clear();
    Scene::Clear(true);
    ObjectStore::DestroyAll();
    ObjectStore::Collect();
    Statics::Reset();
    Routine::EndAll();
    ObjectStore::DestroyAll();
    ObjectStore::Collect();
    systemOrder.clear();
    systems.Clear();
    devices.Clear();
    current = nullptr;
}

void World::BreakWithoutWorld() {
    BreakContractAt("There is no world", __builtin_return_address(0));
}

void World::BreakMissingDevice(const std::type_info& type, const char* file, int line) {
    BreakContract(fmt::format("The world was made without a {}", ClassInfo(type, nullptr).name), file, line);
}

void World::SetPlaying(bool playing) {
    isPlaying = playing;
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) behaviour->Reconcile();
}

void World::RunFrame() {
    Time::Advance(Device<Clock>().BeginFrame());
    RunFixedSteps();
    Run(Stage::Input);
    Run(Stage::Pointer);
    Steps::RunStarts();
    Steps::Run(Step::Update);
    Routine::ResumeDue(Moment::AfterUpdates);
    Run(Stage::Animate);
    Steps::Run(Step::LateUpdate);
    Run(Stage::Layout);
    Run(Stage::Rebuild);
    Run(Stage::Draw);
    Routine::ResumeDue(Moment::EndOfFrame);
    EndFrame();
}

void World::RunFixedSteps() {
    constexpr double step = 0.02;
    static_assert(static_cast<float>(step) == Time::fixedDelta);
    fixedTime = std::max(fixedTime, Time::Exact() - mostFixedSteps * step);
    while (HasCome(fixedTime + step, Time::Exact())) {
        fixedTime += step;
        if (!isPlaying) continue;
        Steps::Run(Step::FixedUpdate);
        Run(Stage::Physics);
        Routine::ResumeDue(Moment::AfterPhysics);
    }
}

void World::Run(Stage stage) {
    for (size_t i = 0; i < systemOrder.size(); ++i) Guarded([&] { systemOrder[i]->Run(stage); });
}

void World::EndFrame() {
    std::erase_if(timedDestructions, [](const auto& timed) {
        const bool isDue = HasCome(timed.first, Time::Exact());
        if (isDue) Destroy(timed.second);
        return isDue;
    });
    ObjectStore::Collect();
    if (!nextScene) return;
    const auto build = std::exchange(nextScene, nullptr);
    Scene::Clear(false);
    ObjectStore::Collect();
    Guarded(build);
}

void World::DestroyAfter(const Ref<Object>& object, float seconds) {
    timedDestructions.emplace_back(Time::Exact() + seconds, object);
}

void World::NotifyPause(bool paused) {
    NotifyAll([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

} // namespace vorpel
