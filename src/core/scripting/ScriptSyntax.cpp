#include "core/scripting/ScriptSyntax.h"

#include <memory>

#include <lua.hpp>

#include "engine/base/Error.h"

namespace vorpel {

void CheckScriptSyntax(std::string_view text, const std::string& file) {
    if (text.starts_with(LUA_SIGNATURE[0])) throw Error("{}: expected source text, found compiled code", file);
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    if (!state) throw std::bad_alloc();
    // Lua would cut a long name short, so the chunk gets an empty one.
    if (luaL_loadbuffer(state.get(), text.data(), text.size(), "=") != 0)
        throw Error(file + lua_tostring(state.get(), -1));
}

} // namespace vorpel
