#include "core/json/LuaJsonCodec.h"
#include "core/json/RegexUnescape.h"
#include "engine/object/Class.h"
#include "engine/script/Stack.h"

namespace vorpel {

/// JSON for scripts. Its functions work on the Lua stack itself, so a document is never built twice. Where `decode`
/// gives nil it gives the reason as well, as Lua's own functions do.
class LuaJson {
public:
    static void Describe(Class<LuaJson>& c) {
        c.StackFunction("decode", Decode);
        c.StackFunction("encode", Encode);
        c.StackFunction("ParseTable", ParseTable);
        c.StackFunction("ParseValue", ParseValue);
        c.Method<&RegexUnescape>("UnEscape");
    }

private:
    static void ExpectTable(lua_State* L) {
        if (!lua_istable(L, 1)) throw Error("argument 1: expected table, got {}", KindAt(L, 1));
    }

    static int Decode(lua_State* L) {
        size_t size = 0;
        const char* text = lua_tolstring(L, 1, &size);
        if (!text && !lua_isnoneornil(L, 1)) throw Error("argument 1: expected string, got {}", KindAt(L, 1));
        const auto reason = PushDecodedJson(L, text ? std::string_view(text, size) : "null");
        if (!reason) return 1;
        lua_pushlstring(L, reason->data(), reason->size());
        return 2;
    }

    static int Encode(lua_State* L) {
        ExpectTable(L);
        PushEncodedJson(L, 1);
        return 1;
    }

    static int ParseTable(lua_State* L) {
        ExpectTable(L);
        return ParseValue(L);
    }

    /// Lists and maps cross as tables, so what `encode` would write comes back as a plain copy.
    static int ParseValue(lua_State* L) {
        lua_settop(L, 1);
        PushPlainCopy(L, 1);
        return 1;
    }
};
VORPEL_REGISTER(LuaJson);

} // namespace vorpel
