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
        c.Doc("JSON for scripts, read and written on the Lua stack itself.");
        c.StackFunction("decode", Decode)
            .Doc("text",
                 "The table of the JSON array or object `text`; else nil and the reason, which for broken text "
                 "says where it breaks.");
        c.StackFunction("encode", Encode)
            .Doc("table",
                 "The JSON text of `table`: an array for keys 1 to n (and for an empty table), else an object; "
                 "nil for a cycle or what JSON cannot hold.");
        c.StackFunction("ParseTable", ParseTable)
            .Doc("table", "A deep copy of `table` without metatables, as `encode` would see it; a cycle is an error.");
        c.StackFunction("ParseValue", ParseValue)
            .Doc("value", "`value` as it stands, or a deep copy without metatables for a table; a cycle is an error.");
        c.Method<&RegexUnescape>("UnEscape")
            .Doc("text",
                 "`text` with backslash escapes replaced as a regular expression reads them: `\\n`, `\\xHH`, "
                 "`\\uHHHH` and their kin.");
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
