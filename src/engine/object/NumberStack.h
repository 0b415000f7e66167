#pragma once

struct lua_State;

namespace vorpel {

class ClassInfo;

/// What a described function of numbers alone needs of the script stack to be called straight from it, one native
/// function a method, without the general way's conversions. The binding fills it in; this layer knows no more of the
/// script language than these few steps.
struct NumberStack {
    /// Zero for what is not a number, which `isNumber` then tells from a true zero.
    double (*number)(lua_State* L, int index) = nullptr;
    int (*isNumber)(lua_State* L, int index) = nullptr;
    void (*pushNumber)(lua_State* L, double number) = nullptr;

    /// The first argument, when it is a living instance of `type`; null otherwise.
    void* (*instance)(lua_State* L, const ClassInfo& type) = nullptr;

    /// The general way, which knows what to do or say about whatever the numbers' way does not expect.
    int (*callGenerally)(lua_State* L) = nullptr;

    /// Raises a native failure of the call as the script's error. Does not return.
    void (*raise)(lua_State* L, const char* message) = nullptr;
};

/// Set once, before the binding hands out the first such function; only read after that.
inline NumberStack numberStack;

} // namespace vorpel
