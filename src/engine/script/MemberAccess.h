#pragma once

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
int CallWithStack(lua_State* L, const Overloads& overloads);

/// `box` is null where the script went through the class table.
int ReadField(lua_State* L, const Member& field, Box* box);

/// The value is the third on the stack.
int WriteField(lua_State* L, const Member& field, Box* box);

} // namespace vorpel
