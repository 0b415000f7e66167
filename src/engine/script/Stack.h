#pragma once

#include <memory>

#include <lua.hpp>

#include "engine/object/Convert.h"

// Values on their way to and from the Lua stack. This header is for code that works on the stack itself.

namespace vorpel {

/// What the binding keeps in the registry, each under its own integer key, which is the registry's quickest. They come
/// first, before any reference is taken, so that the keys are the same in every state.
enum class Slot {
    ErrorHandler = 1,
    WorkRunner,
    Instances,       ///< An object's slot, or what a record or byte array shares, to its one userdata; weak.
    Metatables,      ///< `ClassInfo` address to the metatable of its instances.
    Classes,         ///< `ClassInfo` address to its class table.
    Targets,         ///< Script value to its `LuaReference`; weak.
    Waiters,         ///< Coroutine to the number of the wait that it is in; weak.
    Driver,          ///< The behaviour that runs what scripts wait for.
    MetamethodMaker, ///< Makes the `__index` and `__newindex` of a class.
    ValueMetatables, ///< That of a `Vector2`, and of the other small kinds after it, up to `Rect`.
    End = ValueMetatables + static_cast<int>(Kind::Rect) - static_cast<int>(Kind::Vector2) + 1,
};

void OpenStack(lua_State* L);

inline void PushRegistry(lua_State* L, Slot slot) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

/// Pops the value.
inline void SetRegistry(lua_State* L, Slot slot) {
    // A hole would let the registry's next reference take one of these keys.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushboolean(L, false);
    }
    lua_rawseti(L, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

/// Where the metatable of a vector, colour, rectangle or quaternion is kept.
constexpr Slot ValueMetatableSlot(Kind kind) {
    return static_cast<Slot>(static_cast<int>(Slot::ValueMetatables) + static_cast<int>(kind) -
                             static_cast<int>(Kind::Vector2));
}
void PushWeakTable(lua_State* L, const char* mode);

/// The message handler for `lua_pcall` that adds the traceback.
inline void PushErrorHandler(lua_State* L) {
    PushRegistry(L, Slot::ErrorHandler);
}

/// The userdata of every native value. The tag tells it from other libraries' userdata.
struct Box {
    static constexpr std::uint64_t expectedTag = 0x6C6570726F562E21;

    std::uint64_t tag = expectedTag;
    const ClassInfo* shownAs;
    Value value;
};

/// Null for anything else.
inline Box* BoxAt(lua_State* L, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->tag == Box::expectedTag ? box : nullptr;
}

void Push(lua_State* L, const Value& value);

/// Nil for null.
void PushObject(lua_State* L, Object* object);

/// A vector, colour, rectangle or quaternion.
void PushSmall(lua_State* L, const Value& small);

// The rules of the kinds that go to a parameter as they stand, which every way of calling keeps. Each gives false, or
// null, for anything else, which may still be read by `TryRead`'s looser rules.

/// `true` or `false`.
bool FlagAt(lua_State* L, int index, bool& flag);

/// A string, without a copy.
bool TextViewAt(lua_State* L, int index, std::string_view& text);

/// What `Value::Self` gives of a boxed value of exactly that kind.
const void* SmallAt(lua_State* L, int index, Kind kind);

/// None or nil.
bool NilAt(lua_State* L, int index);

/// Gives the number of values pushed, which differs from one for no result and for several.
int PushResult(lua_State* L, const Value& result, const TypeInfo& type);

/// Whether a box's value serves as it is where that type is wanted.
bool Holds(const Value& held, const TypeInfo& type);

/// False when the value is not of that type.
bool TryRead(lua_State* L, int index, const TypeInfo& type, Match match, Value& value);

/// Throws an `Error` that says what was expected and what came.
Value Read(lua_State* L, int index, const TypeInfo& type);

/// Tables, functions and coroutines stay what they are, as references.
Value ReadAny(lua_State* L, int index);

/// A string or number as text; the name of its type for anything else.
std::string TextAt(lua_State* L, int index);

/// "nil", "Vector3", "destroyed TText", for messages.
std::string KindAt(lua_State* L, int index);

/// Raises a script error at the calling line of the script.
[[noreturn]] void RaiseError(lua_State* L, const std::string& message);

/// Runs the body of a function that Lua calls. An exception must not cross Lua, so it becomes a script error.
template <class Body>
int WithScriptErrors(lua_State* L, Body&& body) {
    std::unique_ptr<std::string> message;
    try {
        return body();
    } catch (const std::exception& failure) {
        message = std::make_unique<std::string>(failure.what());
    }
    RaiseError(L, *message);
}

} // namespace vorpel
