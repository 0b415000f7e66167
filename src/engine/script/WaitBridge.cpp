// `Engine.Yield(wait)` suspends a script's coroutine until the wait is over. It takes nil for the next frame, a number
// of seconds, one of the timed waits below, or any `Wait`.

#include "engine/script/ClassBinder.h"
#include "engine/script/LuaReference.h"
#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"
#include "engine/world/Behaviour.h"

namespace vorpel {
namespace {

struct TimedWait : Record {
    static void Describe(Class<TimedWait, Record>&) {}
    explicit TimedWait(Pause pause) : pause(std::move(pause)) {}
    Pause pause;
};

int Yield(lua_State* L);

/// The functions of the table `Engine` that make timed waits, and `Engine.Yield` that waits for them.
struct TimedWaits {
    static void Describe(Class<TimedWaits>& c) {
        c.Name("Engine");
        c.StaticMethod("WaitForSeconds", [](float seconds) { return Of({.seconds = seconds}); })
            .Doc("seconds",
                 "A wait for `Engine.Yield` of `seconds` of game time, which the time scale stretches or shrinks.");
        c.StaticMethod("WaitForSecondsRealtime", [](float seconds) {
             return Of({.seconds = seconds, .isRealTime = true});
         }).Doc("seconds", "A wait for `Engine.Yield` of `seconds` of real time, whatever the game's time scale.");
        c.StaticMethod("WaitForEndOfFrame", [] {
             return Of({.moment = Moment::EndOfFrame});
         }).Doc("A wait for `Engine.Yield` that ends after this frame has been drawn.");
        c.StaticMethod("WaitForFixedUpdate", [] {
             return Of({.moment = Moment::AfterPhysics});
         }).Doc("A wait for `Engine.Yield` that ends after the next physics step.");
        c.StackFunction("Yield", Yield)
            .Doc("wait?",
                 "Suspends the running coroutine until the next frame (nil), a number of seconds of game time, "
                 "a timed wait, a tween or a sequence is over.");
    }

    static std::shared_ptr<TimedWait> Of(Pause pause) { return std::make_shared<TimedWait>(std::move(pause)); }
};

VORPEL_REGISTER_IN(TimedWaits, Functions);

Pause PauseFor(lua_State* L, Behaviour& driver) {
    const Value wait = ReadAny(L, 1);
    const ClassInfo* type = wait.InstanceClass();
    if (wait.IsNone()) return {};
    if (wait.GetKind() == Kind::Number) return {.seconds = wait.GetNumber()};
    if (type && type->Is(ClassOf<TimedWait>())) return wait.As<TimedWait*>()->pause;
    if (!type || !type->Is(ClassOf<Wait>())) throw Error("Engine.Yield: expected a wait, got {}", KindAt(L, 1));
    if (type->Is(ClassOf<Routine>())) driver.StartSequence(wait.As<SequenceHandle>());
    return {.wait = wait.As<std::shared_ptr<Wait>>()};
}

/// Notes which wait the running coroutine is in. A script may resume it early, and let it begin another.
int BeginWait(lua_State* L) {
    PushRegistry(L, Slot::Waiters);
    lua_pushthread(L);
    lua_pushvalue(L, -1);
    lua_rawget(L, -3);
    const int ticket = static_cast<int>(lua_tointeger(L, -1)) + 1;
    lua_pop(L, 1);
    lua_pushinteger(L, ticket);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return ticket;
}

void ResumeCoroutine(lua_State* L, const CallTarget& coroutine, int ticket) {
    PushRegistry(L, Slot::Waiters);
    PushReference(L, coroutine);
    lua_State* thread = lua_tothread(L, -1);
    lua_rawget(L, -2);
    if (lua_tointeger(L, -1) != ticket || lua_status(thread) != LUA_YIELD) return;

#ifndef LUAJIT_VERSION
    // Lua 5.1 counts nested C calls per thread; LuaJIT declares this but keeps no such count.
    lua_setlevel(L, thread);
#endif
    const int status = lua_resume(thread, 0);
    if (status == 0 || status == LUA_YIELD) return lua_settop(thread, 0);

    // The handler's own upvalue is the traceback function, which can also trace another thread.
    PushErrorHandler(L);
    lua_getupvalue(L, -1, 1);
    PushReference(L, coroutine);
    Push(L, TextAt(thread, -1));
    lua_call(L, 2, 1);
    LuaState::ReportError(TextAt(L, -1));
}

Sequence ResumeAfter(Pause pause, std::shared_ptr<ReleaseQueue> tie, std::shared_ptr<CallTarget> coroutine,
                     int ticket) {
    co_await pause;
    if (LuaState* state = tie->State()) {
        const auto report = state->Protected([&](lua_State* L) { ResumeCoroutine(L, *coroutine, ticket); });
        if (report) LuaState::ReportError(*report);
    }
}

int Yield(lua_State* L) {
    return WithScriptErrors(L, [&] {
        lua_settop(L, 1);
        if (lua_pushthread(L)) throw Error("Engine.Yield: it works only inside a coroutine");
        PushRegistry(L, Slot::Driver);
        auto* driver = ReadAny(L, -1).As<Behaviour*>();
        lua_pop(L, 1);
        if (!driver) throw Error("Engine.Yield: the script host has stopped");
        const Pause pause = PauseFor(L, *driver);
        const auto coroutine = ReferenceTo(L, 2);
        const int ticket = BeginWait(L);
        // This raises an error where the coroutine cannot yield, so it comes before anything waits to resume it.
        const int yielded = lua_yield(L, 0);
        driver->StartSequence(ResumeAfter(pause, LuaState::Of(L).Releases(), coroutine, ticket));
        return yielded;
    });
}

} // namespace

void LuaState::OpenWaitBridge(Behaviour& driver) {
    ProtectedOrThrow([&](lua_State* L) {
        PushWeakTable(L, "k");
        SetRegistry(L, Slot::Waiters);
        Push(L, ToValue(driver));
        SetRegistry(L, Slot::Driver);
        binder->BindFunctions(L, ClassOf<TimedWaits>());
    });
}

} // namespace vorpel
