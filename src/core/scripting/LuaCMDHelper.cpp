#include "core/scripting/LuaCMDHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

std::optional<std::string> ChunkIn(const Value& source) {
    if (source.GetKind() == Kind::Text) return source.GetText();
    if (source.GetKind() == Kind::Bytes) return std::string(AsText(*source.GetBytes()));
    const TextAsset* asset = source.GetKind() == Kind::Object ? source.GetObject().As<TextAsset>() : nullptr;
    return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
}

int RunChunk(lua_State* L) {
    constexpr int handler = 2;
    lua_settop(L, 1);
    const std::optional<std::string> chunk = ChunkIn(ReadAny(L, 1));
    if (!chunk) {
        lua_pushnil(L);
        return 1;
    }
    PushErrorHandler(L);
    if (luaL_loadbuffer(L, chunk->data(), chunk->size(), "tmp require") != 0) lua_error(L);
    if (lua_pcall(L, 0, LUA_MULTRET, handler) == 0) return lua_gettop(L) - handler;
    LuaState::ReportError(TextAt(L, -1));
    return 0;
}

int RequireBytes(lua_State* L) {
    return WithScriptErrors(L, [L] { return RunChunk(L); });
}

struct LuaCMD {
    static void Describe(Class<LuaCMD>& c) {
        c.Doc("Running Lua code that came as data rather than as a module file.");
        c.StackFunction("require_bytes", RequireBytes)
            .Doc("source",
                 "Runs the Lua code in a string, `Engine.Bytes` or `TextAsset` and gives its results; nil for "
                 "others. A runtime error is only logged.");
    }
};

VORPEL_REGISTER_IN(LuaCMD, Functions);

} // namespace

void LuaCMDHelper::Open(LuaState& state) {
    state.Bind(ClassOf<LuaCMD>());
}

} // namespace vorpel
