#pragma once

#include <functional>

#include "engine/world/Application.h"
#include "engine/world/KernelState.h"
#include "engine/world/TypeMap.h"

namespace vorpel {

/// The outside world by its interfaces: `devices.Set<Clock>(std::make_shared<PacedClock>())`.
using Devices = TypeMap;

/// Where systems take part in a frame, in the order of the frame.
enum class Stage {
    Physics, ///< Once for each fixed step, in play mode.
    Input,   ///< Take in what devices and worker threads have brought.
    Pointer, ///< Raise pointer events.
    Animate, ///< After the updates and the waits, before the late updates.
    Layout,
    Rebuild, ///< Meshes and materials.
    Draw,
};

/// A part of the engine that works on many components at once, such as physics or the renderer.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Stage) {}
};

/// The frame loop, with its state, and the devices and systems that it drives. There is one at a time, on the main
/// thread. As it ends it destroys every object, resets every `Static`, ends its state, and drops its systems and then
/// its devices.
class World {
public:
    /// `devices` must hold a `Clock`.
    World(Settings settings, Devices devices, bool isPlaying = true);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() {
        if (!current) BreakWithoutWorld();
        return *current;
    }

    static KernelState& Kernel() { return Current().kernel; }

    /// Asking for one that the world was made without breaks the contract: ask `FindDevice` where it may be missing.
    template <class T>
    static T& Device(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        T* device = FindDevice<T>();
        if (!device) BreakMissingDevice(typeid(T), file, line);
        return *device;
    }

    template <class T>
    static T* FindDevice() {
        return Current().devices.Find<T>();
    }

    /// Makes the system on first use, so a game pays only for those it needs.
    template <std::derived_from<System> T>
    static T& Use() {
        if (T* known = FindSystem<T>()) return *known;
        const auto made = std::make_shared<T>();
        Current().systems.Set<T>(made);
        Current().systemOrder.push_back(made.get());
        return *made;
    }

    template <std::derived_from<System> T>
    static T* FindSystem() {
        return Current().systems.Find<T>();
    }

    /// Outside play mode only the components that ask for it wake and run.
    static bool IsPlaying() { return Current().isPlaying; }
    void SetPlaying(bool playing);

    void RunFrame();

    /// At the end of the frame, destroys what is not kept across scenes and calls `build`. The last request holds.
    void ReplaceScene(std::function<void()> build) { nextScene = std::move(build); }

    /// Destroys the object once that much game time has passed.
    void DestroyAfter(const Ref<Object>& object, float seconds);

    // What happens to the application, told to every component that has woken on an active object.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    const Settings& GetSettings() const { return settings; }

private:
    static inline World* current = nullptr;

    /// Not inlined, so that the broken contract names the code that asked for the world.
    [[noreturn, gnu::noinline, gnu::cold]] static void BreakWithoutWorld();
    [[noreturn]] static void BreakMissingDevice(const std::type_info& type, const char* file, int line);

    void RunFixedSteps();
    void Run(Stage stage);
    void EndFrame();

    Settings settings;
    KernelState kernel;
    Devices devices;
    TypeMap systems;
    std::vector<System*> systemOrder;
    std::function<void()> nextScene;
    std::vector<std::pair<double, Ref<Object>>> timedDestructions;
    double fixedTime = 0;
    bool isPlaying;
};

} // namespace vorpel
