#pragma once

#include <functional>
#include <optional>

#include "engine/object/Class.h"
#include "engine/script/ScriptHeap.h"

namespace vorpel {

class Behaviour;
class ClassBinder;
class ReleaseQueue;
class ScriptTimers;

/// A Lua state with the standard libraries, and the engine's way into it. Main thread only.
class LuaState final : public Record {
public:
    /// Gives the text of a module for `require`, `dofile`, `loadfile` and `DoFile`, or none. It may throw.
    static inline Static<std::function<std::optional<Bytes>(const std::string& module)>> loader;

    /// These hear what scripts print, and the reports of script errors, besides the log.
    static inline Static<Callback<void(const std::string&)>> logHook;
    static inline Static<Callback<void(const std::string&)>> errorHook;

    static std::shared_ptr<LuaState> Open();

    /// The newest state, while it is open; else null.
    static std::shared_ptr<LuaState> Current();

    /// The state that a Lua thread belongs to.
    static LuaState& Of(lua_State* thread);

    /// Use `Open`.
    LuaState();
    ~LuaState() override;

    /// Its functions count as unset from here on. Asked from within a script, it lets that run to its end.
    void Close();
    bool IsOpen() const { return isOpen; }

    /// Puts a class before the scripts, under its script name.
    void Bind(const ClassInfo& type);

    /// `Engine.Timer`, which `TickTimers` drives.
    void OpenTimers();
    /// `Engine.Yield`, whose waits run as sequences of `driver`.
    void OpenWaitBridge(Behaviour& driver);
    /// `Engine.Instantiate`, `Destroy`, `IsNull` and their like.
    void OpenHelpers();
    /// `Engine.Vector3`, `Color`, `Bytes` and their like.
    void OpenValueTypes();

    // These give the chunk's first result. A load or run error is thrown, with the script's message and traceback.
    Value DoString(std::string_view text, const std::string& chunkName = "chunk");
    Value DoFile(const std::string& module);

    Value GetGlobal(const std::string& name);
    void SetGlobal(const std::string& name, const Value& value);

    int StackHeight() const;
    std::string TopTypeName() const;

    /// Lets go of the script values that native code has dropped, on whichever thread, since the last call.
    void ReleaseQueued();
    void TickTimers(float seconds);

    /// True when the step has finished a cycle.
    bool StepCollector(int size);
    void RestartCollector();

    /// Writes a script error to the log and the error hook, unless `CaughtScriptErrors` takes it.
    static void ReportError(const std::string& report);

    /// Runs `work` on the main Lua thread and restores the stack. Gives the report of the error that ended it, if any.
    std::optional<std::string> Protected(const std::function<void(lua_State*)>& work);

    ClassBinder& Binder() { return *binder; }
    ScriptTimers& Timers() { return *timers; }
    const std::shared_ptr<ReleaseQueue>& Releases() const { return releases; }

private:
    static void* Allocate(void* state, void* block, size_t oldSize, size_t size);

    void ProtectedOrThrow(const std::function<void(lua_State*)>& work);
    void ShutDown();

    ScriptHeap heap;
    lua_State* main;
    std::unique_ptr<ClassBinder> binder;
    std::unique_ptr<ScriptTimers> timers;
    std::shared_ptr<ReleaseQueue> releases;
    int callDepth = 0;
    bool isOpen = true;
};

} // namespace vorpel
