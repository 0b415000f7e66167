#pragma once

#include <optional>
#include <string>
#include <string_view>

struct lua_State;

// Between JSON text and values on Lua's stack, with nothing built in between. Tables are read raw.

namespace vorpel {

constexpr int maxLuaJsonDepth = 1000;

/// Pushes the table that the text describes, or nil for a text that is broken, too deep, or no array or object, and
/// then gives the reason, which for a broken text says where it breaks.
std::optional<std::string> PushDecodedJson(lua_State* L, std::string_view text);

/// Pushes the text of the value, or nil for one that JSON cannot hold, which includes one that is cyclic or too deep.
void PushEncodedJson(lua_State* L, int index);

/// Pushes a value, a table as a deep copy without metatables. Throws for a table that is cyclic or too deep.
void PushPlainCopy(lua_State* L, int index);

} // namespace vorpel
