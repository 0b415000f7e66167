/*
 * Lets native code hold Lua values. `ReferenceTo` files a value under a number in a registry table
 * and hands out a shared object that knows the number; its destructor only posts the number, and
 * `Drain` later frees the entry. `Slot::Targets` leads from a value to its number and `living`
 * from the number to the object, which is how a value that is still held gets the same object
 * again. `OpenReferences` has to make both tables before the first reference.
 */
#include "engine/script/LuaReference.h"

#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

/// The table in the registry that keeps the referenced values alive.
constexpr const char* heldValues = "__LuaDelegate";

class LuaReference final : public CallTarget {
public:
    LuaReference(std::shared_ptr<ReleaseQueue> queue, int number) : queue(std::move(queue)), number(number) {}
    // This may run on any thread, where Lua must not be touched, so the number is only queued. The
    // shared pointer keeps the queue usable after the state has gone.
    ~LuaReference() override { queue->Post(number); }

    bool IsAlive() const override { return queue->State() != nullptr; }

    // Does not pass on a script error: it is reported, and the result stays empty, as it does when
    // the state has closed.
    Value Call(std::span<const Value> arguments, const TypeInfo& resultType) const override {
        struct {
            std::span<const Value> arguments;
            const TypeInfo& resultType;
            Value result;
        } call{arguments, resultType};
        // Two words of captures are what a std::function holds without allocating.
        const auto work = [this, &call](lua_State* L) {
            luaL_checkstack(L, static_cast<int>(call.arguments.size()) + LUA_MINSTACK, "too many arguments");
            PushOn(L);
            for (const Value& argument : call.arguments) Push(L, argument);
            lua_call(L, static_cast<int>(call.arguments.size()), 1);
            call.result = ReadResult(L, call.resultType);
        };
        if (LuaState* state = queue->State()) {
            if (const auto report = state->Protected(work)) LuaState::ReportError(*report);
        }
        return std::move(call.result);
    }

    Value Read(const TypeInfo& type) const override {
        LuaState* state = queue->State();
        if (!state) throw Error("expected {}, got a value of a script state that has closed", type.Name());
        Value value;
        std::string found;
        state->Protected([&](lua_State* L) {
            PushOn(L);
            if (!TryRead(L, -1, type, Match::Loose, value)) found = KindAt(L, -1);
        });
        // `Protected` has restored the stack by now, so the kind of the value was copied out as
        // text while it still lay there.
        if (!found.empty()) throw Error("expected {}, got {}", type.Name(), found);
        return value;
    }

    void PushOn(lua_State* L) const {
        // A number has meaning only in the table of its own state: 7 may be a wholly different
        // value in another.
        if (queue != LuaState::Of(L).Releases()) return lua_pushnil(L);
        lua_getfield(L, LUA_REGISTRYINDEX, heldValues);
        lua_rawgeti(L, -1, number);
        lua_remove(L, -2);
    }

private:
    static Value ReadResult(lua_State* L, const TypeInfo& type) {
        // A function that returns nothing gives an empty value, whatever type was asked for, even
        // `Bool`. Other results for `Bool` follow Lua's truth, where 0 and "" are true.
        if (type.kind == Kind::None || lua_isnil(L, -1)) return {};
        if (type.kind == Kind::Bool) return lua_toboolean(L, -1) != 0;
        return vorpel::Read(L, -1, type);
    }

    std::shared_ptr<ReleaseQueue> queue;
    int number;
};

} // namespace

LuaState* ReleaseQueue::State() const {
    // Read once, as `Close` may clear the pointer between a test and its use. A state that is
    // closing but still runs a script counts as closed too.
    LuaState* open = state;
    return open && open->IsOpen() ? open : nullptr;
}

void ReleaseQueue::Post(int reference) {
    const std::scoped_lock lock(mutex);
    if (state) posted.push_back(reference);
}

void ReleaseQueue::Drain(lua_State* L) {
    const std::scoped_lock lock(mutex);
    if (posted.empty()) return;
    lua_getfield(L, LUA_REGISTRYINDEX, heldValues);
    PushRegistry(L, Slot::Targets);
    for (const int reference : posted) {
        // The value may have been given a newer reference meanwhile, and then keeps that entry.
        lua_rawgeti(L, -2, reference);
        lua_pushvalue(L, -1);
        lua_rawget(L, -3);
        // Say a value's reference 4 was dropped and the value referenced again as 9 before this
        // ran. `Targets` then says 9, so releasing 4 must leave that entry alone.
        if (lua_tointeger(L, -1) == reference) {
            lua_pushvalue(L, -2);
            lua_pushnil(L);
            lua_rawset(L, -5);
        }
        lua_pop(L, 2);
        // The number becomes free for reuse only here, so no newer reference can share one that
        // still waits in `posted`.
        luaL_unref(L, -2, reference);
        living.erase(reference);
    }
    lua_pop(L, 2);
    posted.clear();
}

void OpenReferences(lua_State* L) {
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, heldValues);
    // Weak keys, so that this lookup does not itself keep a value alive; `heldValues` does that.
    PushWeakTable(L, "k");
    SetRegistry(L, Slot::Targets);
}

// The value must not be nil, which Lua refuses as a table key.
std::shared_ptr<CallTarget> ReferenceTo(lua_State* L, int index) {
    const std::shared_ptr<ReleaseQueue>& queue = LuaState::Of(L).Releases();
    PushRegistry(L, Slot::Targets);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    // A value without an entry reads as 0, which `luaL_ref` never gives out, so nothing is found.
    // A known number whose object has been dropped but not yet drained fails in `lock`, and the
    // value gets a new number.
    const auto known = queue->living.find(static_cast<int>(lua_tointeger(L, -1)));
    std::shared_ptr<CallTarget> reference = known != queue->living.end() ? known->second.lock() : nullptr;
    if (!reference) {
        lua_getfield(L, LUA_REGISTRYINDEX, heldValues);
        lua_pushvalue(L, index);
        const int number = luaL_ref(L, -2);
        lua_pop(L, 1);
        lua_pushvalue(L, index);
        lua_pushinteger(L, number);
        lua_rawset(L, -4);
        reference = std::make_shared<LuaReference>(queue, number);
        queue->living[number] = reference;
    }
    lua_pop(L, 2);
    return reference;
}

void PushReference(lua_State* L, const CallTarget& reference) {
    // The cast is unchecked: the target has to be one that `ReferenceTo` made.
    static_cast<const LuaReference&>(reference).PushOn(L);
}

} // namespace vorpel
