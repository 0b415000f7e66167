#pragma once

#include <array>
#include <deque>
#include <unordered_set>

#include "engine/script/MemberAccess.h"

namespace vorpel {

/// Makes the class tables and the instances' metatables of one Lua state from the class descriptions. Both are filled
/// as scripts use them, so a class that a game never touches costs next to nothing.
class ClassBinder {
public:
    /// Places the class table under the script name, making the tables on its path.
    void Bind(lua_State* L, const ClassInfo& type);

    /// Adds the class's static functions to the plain table of that name.
    void BindFunctions(lua_State* L, const ClassInfo& type);

    void PushClass(lua_State* L, const ClassInfo& type);

    /// That of the nearest bound class; a class without one is opaque.
    void PushMetatable(lua_State* L, const ClassInfo& type);

    /// The same for a vector, colour, rectangle or quaternion, of which scripts make the most.
    void PushValueMetatable(lua_State* L, Kind kind, const ClassInfo& type);

    /// Null unless the value at `index` is a class table.
    static const ClassInfo* ClassAt(lua_State* L, int index);

    /// Pushes the function for the methods of that name, or a light userdata for a field. False when there is neither.
    bool PushMember(lua_State* L, const ClassInfo& type, std::string_view name);

    /// Pushes the table at a dotted path below the globals, making what is missing.
    static void PushTableAt(lua_State* L, std::string_view path);

private:
    void MakeMetatable(lua_State* L, const ClassInfo& type);

    std::unordered_set<const ClassInfo*> bound;
    std::deque<Overloads> overloads;
};

} // namespace vorpel
