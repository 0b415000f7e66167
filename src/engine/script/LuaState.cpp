/*
 * Owns a Lua state and runs native work inside it. `DoString`, `Bind`, `SetGlobal` and their like
 * wrap their work in a function for `Protected`, which runs it under `lua_pcall` by way of
 * `RunWork` and turns an error into a report; `ProtectedOrThrow` throws that report. Results come
 * out through captured variables, because the Lua stack is cut back afterwards. `isOpen` and
 * `callDepth` together put off the real closing until the outermost protected call has ended.
 */
#include "engine/script/LuaState.h"

#include "engine/base/Log.h"
#include "engine/script/CaughtScriptErrors.h"
#include "engine/script/ClassBinder.h"
#include "engine/script/LuaReference.h"
#include "engine/script/ModuleLoading.h"
#include "engine/script/ScriptTimers.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

// Weak, so that being the newest does not keep a state alive.
Static<std::weak_ptr<LuaState>> newest;

// Its upvalue is the `tostring` of the time the state was made, so a script that replaces the
// global does not change `print`. `print(1, nil)` gives "1", a tab and "nil".
int Print(lua_State* L) {
    std::string line;
    for (int i = 1, count = lua_gettop(L); i <= count; ++i) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (i > 1) line += '\t';
        line += TextAt(L, -1);
        lua_pop(L, 1);
    }
    return WithScriptErrors(L, [&] {
        Log::Write(LogLevel::Info, line);
        (*LuaState::logHook)(line);
        return 0;
    });
}

// The argument is a borrowed pointer to a function that outlives the `lua_pcall`. It is popped
// first, so that `work` starts on an empty stack.
int RunWork(lua_State* L) {
    const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(L, 1));
    lua_pop(L, 1);
    return WithScriptErrors(L, [&] {
        work(L);
        return 0;
    });
}

} // namespace

std::shared_ptr<LuaState> LuaState::Open() {
    auto state = std::make_shared<LuaState>();
    state->releases = std::make_shared<ReleaseQueue>(*state);
    newest = state;
    return state;
}

std::shared_ptr<LuaState> LuaState::Current() {
    auto state = newest->lock();
    return state && state->isOpen ? state : nullptr;
}

LuaState& LuaState::Of(lua_State* thread) {
    // The allocator's user pointer is the `this` given to `lua_newstate`. All coroutines of a
    // state share it, so any thread leads back here.
    void* state = nullptr;
    lua_getallocf(thread, &state);
    return *static_cast<LuaState*>(state);
}

// `heap` is declared before `main` because `lua_newstate` already allocates through it.
// `Protected` cannot be used in here: `shared_from_this` needs a finished shared pointer.
LuaState::LuaState()
    : main(lua_newstate(Allocate, this)),
      binder(std::make_unique<ClassBinder>()),
      timers(std::make_unique<ScriptTimers>()) {
    luaL_openlibs(main);
    OpenStack(main);
    OpenReferences(main);
    OpenModuleLoading(main);
    lua_getglobal(main, "tostring");
    lua_pushcclosure(main, Print, 1);
    lua_setglobal(main, "print");
    lua_pushcfunction(main, RunWork);
    // Pushing a C function allocates, and so may fail; `Protected` would be doing that outside its
    // `lua_pcall`, and fetches this one instead.
    SetRegistry(main, Slot::WorkRunner);
    lua_settop(main, 0);
}

/// Under the sanitizers the C library serves each block itself, so that they watch the blocks of scripts too.
void* LuaState::Allocate(void* state, void* block, size_t oldSize, size_t size) {
#ifdef VORPEL_SANITIZED
    static_cast<void>(state);
    static_cast<void>(oldSize);
    // Lua's contract for allocators: a null block means a new one, and size 0 means free and
    // return null.
    if (size > 0) return std::realloc(block, size);
    std::free(block);
    return nullptr;
#else
    return static_cast<LuaState*>(state)->heap.Reallocate(block, oldSize, size);
#endif
}

LuaState::~LuaState() {
    // Cleared first, so that a finaliser run by `lua_close` that comes back to `Protected` is
    // turned away at its first line.
    isOpen = false;
    ShutDown();
}

void LuaState::Close() {
    isOpen = false;
    // Within a protected call `lua_close` would free the stack that is running, so `Protected`
    // shuts down on its way out.
    if (callDepth == 0) ShutDown();
}

void LuaState::ShutDown() {
    // The queue is cut off first, so references that drop while Lua closes post nothing. `main` is
    // nulled before `lua_close` runs, which makes a second call, as from the destructor after
    // `Close`, do nothing.
    if (releases) releases->Close();
    if (main) lua_close(std::exchange(main, nullptr));
}

std::optional<std::string> LuaState::Protected(const std::function<void(lua_State*)>& work) {
    if (!isOpen) return "The script state has been closed";
    if (!lua_checkstack(main, LUA_MINSTACK)) return "stack overflow";
    // The work may drop the last outside pointer to this state, whose members are still needed
    // below.
    const auto keepAlive = shared_from_this();
    const int top = lua_gettop(main);
    PushErrorHandler(main);
    PushRegistry(main, Slot::WorkRunner);
    lua_pushlightuserdata(main, const_cast<void*>(static_cast<const void*>(&work)));

    ++callDepth;
    std::optional<std::string> report;
    // With 3 values on the stack, the handler lands at 4, the runner at 5 and the pointer at 6. An
    // error leaves its report at 5, and the cut back to 3 removes the handler as well.
    if (lua_pcall(main, 1, 0, top + 1) != 0) report = TextAt(main, -1);
    lua_settop(main, top);
    // If a script closes the state at depth 2, the inner call comes down to 1 and leaves it be;
    // the outer one reaches 0 and shuts it down. The stack has to be restored before this, since
    // `main` is null afterwards.
    if (--callDepth == 0 && !isOpen) ShutDown();
    return report;
}

void LuaState::ProtectedOrThrow(const std::function<void(lua_State*)>& work) {
    if (const auto report = Protected(work)) throw Error(*report);
}

void LuaState::Bind(const ClassInfo& type) {
    ProtectedOrThrow([&](lua_State* L) { binder->Bind(L, type); });
}

Value LuaState::DoString(std::string_view text, const std::string& chunkName) {
    Value result;
    ProtectedOrThrow([&](lua_State* L) {
        if (luaL_loadbuffer(L, text.data(), text.size(), chunkName.c_str()) != 0) lua_error(L);
        // Asking for exactly one result gives nil for a chunk that returns none, so there is
        // always a value to read.
        lua_call(L, 0, 1);
        result = ReadAny(L, -1);
    });
    return result;
}

Value LuaState::DoFile(const std::string& module) {
    Value result;
    ProtectedOrThrow([&](lua_State* L) {
        LoadModule(L, module);
        lua_call(L, 0, 1);
        result = ReadAny(L, -1);
    });
    return result;
}

Value LuaState::GetGlobal(const std::string& name) {
    Value value;
    ProtectedOrThrow([&](lua_State* L) {
        lua_getglobal(L, name.c_str());
        value = ReadAny(L, -1);
    });
    return value;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
    ProtectedOrThrow([&](lua_State* L) {
        Push(L, value);
        lua_setglobal(L, name.c_str());
    });
}

int LuaState::StackHeight() const {
    return main ? lua_gettop(main) : 0;
}

std::string LuaState::TopTypeName() const {
    // An empty stack or a closed state gives "no value", Lua's name for `LUA_TNONE`.
    return lua_typename(main, StackHeight() > 0 ? lua_type(main, -1) : LUA_TNONE);
}

void LuaState::ReleaseQueued() {
    if (isOpen) releases->Drain(main);
}

void LuaState::TickTimers(float seconds) {
    // A timer's function may let go of the last pointer to this state, which owns the timers being
    // advanced.
    const auto keepAlive = shared_from_this();
    timers->Advance(seconds);
}

bool LuaState::StepCollector(int size) {
    // Stays false when the state is closed or the step fails.
    bool hasFinished = false;
    // A finaliser of the scripts' may fail.
    const auto report = Protected([&](lua_State* L) { hasFinished = lua_gc(L, LUA_GCSTEP, size) == 1; });
    if (report) ReportError(*report);
    return hasFinished;
}

void LuaState::RestartCollector() {
    if (isOpen) lua_gc(main, LUA_GCRESTART, 0);
}

void LuaState::ReportError(const std::string& report) {
    if (CaughtScriptErrors::Catch(report)) return;
    Log::Write(LogLevel::Error, report);
    // An error in the hook itself is only logged.
    static bool isInHook = false;
    if (std::exchange(isInHook, true)) return;
    Guarded([&] { (*errorHook)(report); });
    isInHook = false;
}

} // namespace vorpel
