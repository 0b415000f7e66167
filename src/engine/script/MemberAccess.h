#pragma once

#include <lua.hpp>

#include "engine/object/ClassInfo.h"

// What happens when a script calls a method, or reads or writes a field.

namespace vorpel {

struct Box;

/// The methods of one name that scripts see on a class, its own first; or its constructors.
struct Overloads {
    Overloads(const ClassInfo& type, std::string_view name, Member::Role role);

    const ClassInfo* type;
    std::vector<const Member*> members;
};

/// The arguments are the whole stack. An instance method takes its instance first.
int CallOverloads(lua_State* L, const Overloads& overloads);

/// A shorter way in for methods of one form whose parameters and result all cross straight, with the `Overloads` as
/// its first upvalue; null for others. Whatever it does not expect goes the long way, so it answers as that does.
lua_CFunction CallOnStackOf(const Overloads& overloads);
int CallWithStack(lua_State* L, const Overloads& overloads);

/// `box` is null where the script went through the class table.
int ReadField(lua_State* L, const Member& field, Box* box);

/// The value is the third on the stack.
int WriteField(lua_State* L, const Member& field, Box* box);

} // namespace vorpel
