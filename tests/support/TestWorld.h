#pragma once

#include <chrono>

#include "engine/script/LuaState.h"
#include "engine/world/Clock.h"
#include "engine/world/World.h"
#include "support/CountingGpu.h"
#include "support/MemoryDisplay.h"
#include "support/TempFolder.h"

namespace vorpel {

/// A world on a stepped clock and stand-in devices, with a Lua state that sees every registered class.
/// Tests get it through `EngineTest`; benchmarks make one themselves.
class TestWorld {
public:
    static constexpr double frameTime = 1.0 / 60;

    TestWorld() = default;
    virtual ~TestWorld() = default;

    /// Ends the world, if there is one, and makes another on the same folders, as a new process would.
    void MakeWorld(bool isPlaying = true);
    void EndWorld();

    void Frames(int count = 1);

    /// Runs the frames that make up that much real time.
    void Advance(double seconds);

    /// For what other threads and processes do: runs frames, each `step` seconds long, until `isDone`. False after
    /// `patience` on the wall clock.
    [[nodiscard]] bool FramesUntil(const std::function<bool()>& isDone, double step = 0,
                                   std::chrono::seconds patience = std::chrono::seconds(60));

    /// The current Lua state. Opens one when there is none.
    LuaState& Lua();

    /// A script error is thrown.
    void Run(const std::string& script) { Lua().DoString(script); }

    template <class T>
    T Eval(const std::string& expression) {
        return Lua().DoString("return " + expression).As<T>();
    }

    /// The message with which the script fails; empty when it does not.
    std::string ErrorOf(const std::string& script);

    template <class T>
    void SetGlobal(const std::string& name, T&& value) {
        Lua().SetGlobal(name, ToValue(std::forward<T>(value)));
    }

    /// A new object with that component.
    template <class T>
    static T& Spawn(const std::string& name = "Object", Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<T>();
    }

    TempFolder folder; ///< Holds the application folder "app" and the persistent data folder "data".
    std::shared_ptr<SteppedClock> clock;
    std::shared_ptr<MemoryDisplay> display; ///< 750 by 1500 pixels at first. Feed it events.
    std::shared_ptr<CountingGpu> gpu;
    std::unique_ptr<World> world;

protected:
    /// A fixture's chance to change what the world is made from.
    virtual void Configure(Settings&, Devices&) {}
};

} // namespace vorpel
