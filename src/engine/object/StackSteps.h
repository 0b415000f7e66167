#pragma once

#include <cstddef>
#include <string_view>

#include "engine/object/TypeInfo.h"

struct lua_State;

namespace vorpel {

class ClassInfo;
class Object;
class Value;

/// What a described function needs of the script stack to be called straight from it, one native function a method,
/// without the general way's `Value`s. The binding fills it in; this layer knows no more of the script language than
/// these few steps. Each reader is the one rule of its kind, which the general way keeps too; each gives false, or
/// null, for what it does not take, and the call then goes the general way, which knows what to do or say about it.
struct StackSteps {
    /// Zero for what is not a number, which `isNumber` then tells from a true zero.
    double (*number)(lua_State* L, int index) = nullptr;
    int (*isNumber)(lua_State* L, int index) = nullptr;
    void (*pushNumber)(lua_State* L, double number) = nullptr;

    /// A flag is `true` or `false`, nothing else.
    bool (*flag)(lua_State* L, int index, bool& flag) = nullptr;
    void (*pushFlag)(lua_State* L, int flag) = nullptr;

    /// A string, as the stack holds it; a number's text goes the general way.
    bool (*text)(lua_State* L, int index, std::string_view& text) = nullptr;
    void (*pushText)(lua_State* L, const char* text, size_t length) = nullptr;

    /// The argument at `index`, when it is a living instance of `type`; null otherwise.
    void* (*instance)(lua_State* L, int index, const ClassInfo& type) = nullptr;
    /// Nil for null.
    void (*pushObject)(lua_State* L, Object* object) = nullptr;

    /// The class whose table is at `index`, or null.
    const ClassInfo* (*classAt)(lua_State* L, int index) = nullptr;
    void (*pushClass)(lua_State* L, const ClassInfo& type) = nullptr;

    /// A vector, colour, rectangle or quaternion of that kind at `index`, or null.
    const void* (*small)(lua_State* L, int index, Kind kind) = nullptr;
    void (*pushSmall)(lua_State* L, const Value& small) = nullptr;

    bool (*isNil)(lua_State* L, int index) = nullptr;
    void (*pushNil)(lua_State* L) = nullptr;

    /// The general way, which knows what to do or say about whatever the stack's way does not expect.
    int (*callGenerally)(lua_State* L) = nullptr;

    /// Raises a native failure of the call as the script's error. Does not return.
    void (*raise)(lua_State* L, const char* message) = nullptr;
};

/// Set once, before the binding hands out the first such function; only read after that.
inline StackSteps stackSteps;

} // namespace vorpel
