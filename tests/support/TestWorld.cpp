/*
 * Builds a world whose time moves only when a test runs frames, and keeps hold of its clock,
 * display and GPU so that tests can steer and inspect them. MakeWorld has to come before the calls
 * that run frames or scripts. The Lua state is opened on first demand and lives in a component, so
 * the world's own frames drive its timers.
 */
#include "support/TestWorld.h"

#include <thread>

#include "engine/device/InputSystem.h"
#include "engine/java/DesktopJava.h"
#include "engine/vendors/offline/OfflineServices.h"

namespace vorpel {
namespace {

/// Does for the Lua state of a test what the script host does for a game's.
class ScriptDriver final : public Behaviour {
public:
    void Update() override {
        state->ReleaseQueued();
        state->TickTimers(Time::Delta());
    }

    void GiveBack() override { state->Close(); }

    std::shared_ptr<LuaState> state = LuaState::Open();
};

Devices StandInDevices() {
    Devices devices;
    devices.Set<Java>(std::make_shared<DesktopJava>());
    AddOfflineServices(devices);
    return devices;
}

} // namespace

void TestWorld::MakeWorld(bool isPlaying) {
    // The old world is gone before anything of the new one is made, so the two never overlap. The
    // clock is new as well, which puts a changed step back to frameTime.
    EndWorld();
    Settings settings{.name = "Test",
                      .identifier = "org.example.test",
                      .version = "1.2.9",
                      .appFolder = folder / "app",
                      .dataFolder = folder / "data",
                      .keys = {{"script_package", "SAMPLE001"},
                               {"script_file", "SAMPLE"},
                               {"table_store", "samples"},
                               {"debug_code", "12345678"},
                               {"seed_mask", "305419896"},
                               {"pre_hello_seed", "1"}}};
    std::filesystem::create_directories(settings.dataFolder);
    Devices devices = StandInDevices();
    clock = std::make_shared<SteppedClock>(frameTime);
    devices.Set<Clock>(clock);
    display = std::make_shared<MemoryDisplay>(glm::ivec2(750, 1500));
    devices.Set<Display>(display);
    gpu = std::make_shared<CountingGpu>();
    devices.Set<Gpu>(gpu);
    Configure(settings, devices);
    world = std::make_unique<World>(std::move(settings), std::move(devices), isPlaying);
    World::Use<InputSystem>();
}

void TestWorld::EndWorld() {
    world.reset();
}

void TestWorld::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) world->RunFrame();
}

void TestWorld::Advance(double seconds) {
    // Part of a frame counts as a whole one: 0.51 s at 1/60 is 30.6, hence 31 frames. The small
    // subtraction keeps a rounding error, such as 30.0000001, from adding a frame.
    Frames(static_cast<int>(std::ceil(seconds / clock->step - 1e-4)));
}

bool TestWorld::FramesUntil(const std::function<bool()>& isDone, double step, std::chrono::seconds patience) {
    // With the default step of 0 the world's clock stands still while frames run, so waiting for
    // another thread does not use up game time.
    const double usualStep = std::exchange(clock->step, step);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool done = isDone();
    while (!done && std::chrono::steady_clock::now() < deadline) {
        world->RunFrame();
        done = isDone();
        if (!done) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    clock->step = usualStep;
    return done;
}

LuaState& TestWorld::Lua() {
    if (const auto current = LuaState::Current()) return *current;
    auto& driver = Spawn<ScriptDriver>("ScriptDriver");
    // A change of scene would otherwise destroy the driver and close the state with it.
    driver.gameObject().KeepAcrossScenes();
    LuaState& lua = *driver.state;
    for (const Listing listing : {Listing::Engine, Listing::Toolkit, Listing::Program}) {
        for (const ClassInfo* type : ClassInfo::Listed(listing)) lua.Bind(*type);
    }
    lua.OpenTimers();
    lua.OpenWaitBridge(driver);
    lua.OpenHelpers();
    lua.OpenValueTypes();
    return lua;
}

std::string TestWorld::ErrorOf(const std::string& script) {
    try {
        Run(script);
        return "";
    } catch (const Error& error) {
        const std::string_view report = error.what();
        // Without a stack trace find gives npos, and substr then returns the whole message.
        return std::string(report.substr(0, report.find("\nstack traceback:")));
    }
}

} // namespace vorpel
