#include "core/LuaJsonCodec.h"

#include <cmath>

#include <lua.hpp>

#include "engine/base/Error.h"
#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

/// A table, a key and a value, and room to work on them.
constexpr int slotsPerLevel = 6;

/// A few tables that name each other twice over describe more text than there is memory.
constexpr size_t maxEncodedSize = 256 << 20;

void EnterLevel(lua_State* lua, int depth) {
    if (depth >= maxLuaJsonDepth || !lua_checkstack(lua, slotsPerLevel)) {
        throw Error("the table is cyclic or nested more than {} levels deep", maxLuaJsonDepth);
    }
}

class TableBuilder final : public JsonReader {
public:
    explicit TableBuilder(lua_State* lua) : lua(lua) {}

private:
    void Null() override { lua_pushnil(lua); }
    void Bool(bool flag) override { lua_pushboolean(lua, flag); }
    void Integer(std::int64_t whole) override { lua_pushnumber(lua, static_cast<double>(whole)); }
    void Number(double number) override { lua_pushnumber(lua, number == 0 ? 0 : number); }
    void String(std::string_view text) override { lua_pushlstring(lua, text.data(), text.size()); }
    void BeginArray(size_t count) override { NewTable(count, 0); }
    void EndItem(size_t index) override { lua_rawseti(lua, -2, static_cast<int>(index + 1)); }
    void BeginObject(size_t count) override { NewTable(0, count); }
    void BeginMember(std::string_view name) override { String(name); }
    void EndMember() override { lua_rawset(lua, -3); }

    void NewTable(size_t items, size_t members) {
        EnterLevel(lua, 0);
        lua_createtable(lua, static_cast<int>(items), static_cast<int>(members));
    }

    lua_State* lua;
};

/// Each function writes the value on top of the stack, and leaves it there.
class TextBuilder {
public:
    explicit TextBuilder(lua_State* lua) : lua(lua) {}

    void Value(int depth) {
        switch (lua_type(lua, -1)) {
            case LUA_TTABLE: return Table(depth);
            case LUA_TSTRING: return String(-1);
            case LUA_TNUMBER: return AppendJsonNumber(text, lua_tonumber(lua, -1));
            case LUA_TBOOLEAN: text += lua_toboolean(lua, -1) ? "true" : "false"; return;
            default: throw Error("JSON cannot hold a {}", luaL_typename(lua, -1));
        }
    }

    std::string text;

private:
    void Table(int depth) {
        EnterLevel(lua, depth);
        if (text.size() > maxEncodedSize) throw Error("the table is too large");
        if (const auto count = ListLength()) return Items(*count, depth + 1);
        Members(depth + 1);
    }

    /// The number of pairs, if their keys are just the numbers from 1 to that.
    std::optional<int> ListLength() {
        int count = 0;
        double highest = 0;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            const double key = lua_type(lua, -2) == LUA_TNUMBER ? lua_tonumber(lua, -2) : 0;
            if (key != ++count && (key < 1 || key != std::floor(key))) {
                lua_pop(lua, 2);
                return std::nullopt;
            }
            highest = std::max(highest, key);
        }
        return highest == count ? std::optional(count) : std::nullopt;
    }

    void Items(int count, int depth) {
        text += '[';
        for (int key = 1; key <= count; ++key) {
            if (key > 1) text += ',';
            lua_rawgeti(lua, -1, key);
            Value(depth);
            lua_pop(lua, 1);
        }
        text += ']';
    }

    void Members(int depth) {
        char lead = '{';
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            text += std::exchange(lead, ',');
            Key();
            text += ':';
            Value(depth);
        }
        text += '}';
    }

    /// The key lies below its value.
    void Key() {
        if (lua_type(lua, -2) == LUA_TSTRING) return String(-2);
        if (lua_istable(lua, -2)) throw Error("a table cannot be a key in JSON");
        lua_pushvalue(lua, -2);
        text += '"';
        Value(0);
        text += '"';
        lua_pop(lua, 1);
    }

    void String(int index) {
        size_t size = 0;
        const char* characters = lua_tolstring(lua, index, &size);
        if (text.size() + size > maxEncodedSize) throw Error("the table is too large");
        AppendJsonString(text, {characters, size});
    }

    lua_State* lua;
};

/// Replaces the value on top by its copy. The table at `copies` holds the finished ones by their originals.
void CopyTop(lua_State* lua, int copies, int depth) {
    if (!lua_istable(lua, -1)) return;
    EnterLevel(lua, depth);
    const int original = lua_gettop(lua);
    lua_pushvalue(lua, original);
    lua_rawget(lua, copies);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        for (lua_pushnil(lua); lua_next(lua, original);) {
            CopyTop(lua, copies, depth + 1);
            lua_pushvalue(lua, -2);
            lua_insert(lua, -2);
            lua_rawset(lua, original + 1);
        }
        lua_pushvalue(lua, original);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, copies);
    }
    lua_replace(lua, original);
}

} // namespace

void PushDecodedJson(lua_State* lua, std::string_view text) {
    const int top = lua_gettop(lua);
    try {
        TableBuilder(lua).Read(text, maxLuaJsonDepth);
        if (lua_istable(lua, -1)) return;
    } catch (const Error&) {
        // Scripts learn of it by the nil.
    }
    lua_settop(lua, top);
    lua_pushnil(lua);
}

std::optional<std::string> EncodeAsJson(lua_State* lua, int index) {
    const int top = lua_gettop(lua);
    const ScopeExit restore([&] { lua_settop(lua, top); });
    try {
        lua_pushvalue(lua, index);
        TextBuilder builder(lua);
        builder.Value(0);
        return std::move(builder.text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void PushPlainCopy(lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    lua_newtable(lua);
    lua_insert(lua, -2);
    CopyTop(lua, lua_gettop(lua) - 1, 0);
    lua_remove(lua, -2);
}

} // namespace vorpel
