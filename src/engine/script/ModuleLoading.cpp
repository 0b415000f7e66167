#include "engine/script/ModuleLoading.h"

#include <algorithm>

#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

int Search(lua_State* L) {
    const char* module = luaL_checkstring(L, 1);
    return WithScriptErrors(L, [&] {
        LoadModule(L, module);
        return 1;
    });
}

int DoFile(lua_State* L) {
    lua_settop(L, 1);
    Search(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

int LoadFile(lua_State* L) {
    const char* module = luaL_checkstring(L, 1);
    try {
        LoadModule(L, module);
        return 1;
    } catch (const std::exception& failure) {
        lua_pushnil(L);
        lua_pushstring(L, failure.what());
        return 2;
    }
}

/// The chunk is named after the module's source file, so that errors and tracebacks point into it: "a.b" is
/// "scripts/a/b.lua".
std::string ChunkName(std::string module) {
    std::ranges::replace(module, '.', '/');
    return "@scripts/" + module + ".lua";
}

} // namespace

void OpenModuleLoading(lua_State* L) {
    lua_register(L, "dofile", DoFile);
    lua_register(L, "loadfile", LoadFile);

    // The first searcher, which serves package.preload, stays; but not for the foreign-function library, which would
    // let any script, downloaded ones among them, call into native code.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushnil(L);
    lua_setfield(L, -2, "ffi");
    lua_pop(L, 1);
    lua_getfield(L, -1, "loaders");
    for (int searcher = static_cast<int>(lua_objlen(L, -1)); searcher > 1; --searcher) {
        lua_pushnil(L);
        lua_rawseti(L, -2, searcher);
    }
    lua_pushcfunction(L, Search);
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

void LoadModule(lua_State* L, const std::string& module) {
    const auto loader = *LuaState::loader;
    const std::optional<Bytes> bytes = loader ? loader(module) : std::nullopt;
    if (!bytes) throw Error("{} not found", module);
    const std::string_view text = AsText(*bytes);
    if (luaL_loadbuffer(L, text.data(), text.size(), ChunkName(module).c_str()) != 0) throw Error(TextAt(L, -1));
}

} // namespace vorpel
