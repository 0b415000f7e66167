/*
 * Converts between JSON text and Lua values, and copies Lua tables deeply. For decoding,
 * JsonReader walks the text and calls TableBuilder, which builds on the Lua stack; for encoding,
 * TextBuilder walks the value on top of the stack. The two JSON functions turn an Error into nil
 * or an empty optional and put the stack back, while PushPlainCopy lets it through to its caller.
 */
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

// Must be called before a level pushes anything. The depth limit is also what ends the walk
// through a table that contains itself.
void EnterLevel(lua_State* L, int depth) {
    if (depth >= maxLuaJsonDepth || !lua_checkstack(L, slotsPerLevel)) {
        throw Error("the table is cyclic or nested more than {} levels deep", maxLuaJsonDepth);
    }
}

/// Builds the tables of a document on the stack.
class TableBuilder {
public:
    explicit TableBuilder(lua_State* L) : L(L) {}

    void Null() { lua_pushnil(L); }
    void Bool(bool flag) { lua_pushboolean(L, flag); }
    // Lua gets a double, so whole numbers beyond 2 to the power of 53 may lose their last digits.
    void Integer(std::int64_t whole) { lua_pushnumber(L, static_cast<double>(whole)); }
    // Negative zero compares equal to 0 and is pushed as plain 0.
    void Number(double number) { lua_pushnumber(L, number == 0 ? 0 : number); }
    void String(std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
    void BeginArray(size_t count) { NewTable(count, 0); }
    // JSON items count from 0 and Lua's from 1. The item is on top and its array right below.
    void EndItem(size_t index) { lua_rawseti(L, -2, static_cast<int>(index + 1)); }
    void BeginObject(size_t count) { NewTable(0, count); }
    void BeginMember(std::string_view name) { String(name); }
    // Takes the name and the value off the stack. A null member sets nil, so its key is absent
    // from the table.
    void EndMember() { lua_rawset(L, -3); }

private:
    void NewTable(size_t items, size_t members) {
        // The depth is 0 because JsonReader is given the limit itself; this call is for the stack
        // space.
        EnterLevel(L, 0);
        lua_createtable(L, static_cast<int>(items), static_cast<int>(members));
    }

    lua_State* L;
};

/// Each function writes the value on top of the stack, and leaves it there.
class TextBuilder {
public:
    explicit TextBuilder(lua_State* L) : L(L) {}

    void Value(int depth) {
        switch (lua_type(L, -1)) {
            case LUA_TTABLE: return Table(depth);
            case LUA_TSTRING: return String(-1);
            case LUA_TNUMBER: return AppendJsonNumber(text, lua_tonumber(L, -1));
            case LUA_TBOOLEAN: text += lua_toboolean(L, -1) ? "true" : "false"; return;
            default: throw Error("JSON cannot hold a {}", luaL_typename(L, -1));
        }
    }

    std::string text;

private:
    void Table(int depth) {
        EnterLevel(L, depth);
        if (text.size() > maxEncodedSize) throw Error("the table is too large");
        // An empty table counts as a list of length 0 and is written as [].
        if (const auto count = ListLength()) return Items(*count, depth + 1);
        Members(depth + 1);
    }

    /// The number of pairs, if their keys are just the numbers from 1 to that.
    std::optional<int> ListLength() {
        // Keys are distinct, so as many positive whole numbers as the highest of them must be 1 to
        // that number. Keys 1, 2 and 3 give 3; keys 1, 2 and 4 give a count of 3 but a highest of
        // 4, and so no list.
        int count = 0;
        double highest = 0;
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            // The type is checked first because lua_tonumber would also accept the string "1".
            const double key = lua_type(L, -2) == LUA_TNUMBER ? lua_tonumber(L, -2) : 0;
            if (key != ++count && (key < 1 || key != std::floor(key))) {
                // Leaving the loop early, the key and the value from lua_next have to be removed
                // by hand.
                lua_pop(L, 2);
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
            lua_rawgeti(L, -1, key);
            Value(depth);
            lua_pop(L, 1);
        }
        text += ']';
    }

    void Members(int depth) {
        // An empty table does not come here, so the opening brace is sure to be written with the
        // first member.
        char lead = '{';
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            text += std::exchange(lead, ',');
            Key();
            text += ':';
            Value(depth);
        }
        text += '}';
    }

    /// The key lies below its value.
    void Key() {
        if (lua_type(L, -2) == LUA_TSTRING) return String(-2);
        if (lua_istable(L, -2)) throw Error("a table cannot be a key in JSON");
        // Value works on the top of the stack, so it gets a copy, and the key itself stays
        // untouched for lua_next. The key 1.5 becomes "1.5" in quotes.
        lua_pushvalue(L, -2);
        text += '"';
        Value(0);
        text += '"';
        lua_pop(L, 1);
    }

    void String(int index) {
        size_t size = 0;
        const char* characters = lua_tolstring(L, index, &size);
        if (text.size() + size > maxEncodedSize) throw Error("the table is too large");
        AppendJsonString(text, {characters, size});
    }

    lua_State* L;
};

/// Replaces the value on top by its copy. The table at `copies` holds the finished ones by their originals.
void CopyTop(lua_State* L, int copies, int depth) {
    if (!lua_istable(L, -1)) return;
    EnterLevel(L, depth);
    const int original = lua_gettop(L);
    lua_pushvalue(L, original);
    // A table met before is taken from the finished copies, so one that is referred to twice stays
    // a single table in the result.
    lua_rawget(L, copies);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        for (lua_pushnil(L); lua_next(L, original);) {
            CopyTop(L, copies, depth + 1);
            // Doubles the key below the copied value. lua_rawset takes one key and the value, and
            // the other key remains for lua_next. Keys are not copied, so a table used as a key is
            // shared with the original.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, original + 1);
        }
        // Entered only when complete. A table inside itself is therefore not found and runs into
        // the depth limit.
        lua_pushvalue(L, original);
        lua_pushvalue(L, -2);
        lua_rawset(L, copies);
    }
    lua_replace(L, original);
}

} // namespace

// Leaves exactly one value on the stack: a table, or nil if the text is faulty or holds a plain
// value such as 5.
void PushDecodedJson(lua_State* L, std::string_view text) {
    const int top = lua_gettop(L);
    try {
        TableBuilder builder(L);
        JsonReader(text).Walk(builder, maxLuaJsonDepth);
        if (lua_istable(L, -1)) return;
    } catch (const Error&) {
        // Scripts learn of it by the nil.
    }
    lua_settop(L, top);
    lua_pushnil(L);
}

std::optional<std::string> EncodeAsJson(lua_State* L, int index) {
    const int top = lua_gettop(L);
    // Runs on success and failure alike, so the stack is as high afterwards as before.
    const ScopeExit restore([&] { lua_settop(L, top); });
    try {
        lua_pushvalue(L, index);
        TextBuilder builder(L);
        builder.Value(0);
        return std::move(builder.text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void PushPlainCopy(lua_State* L, int index) {
    lua_pushvalue(L, index);
    lua_newtable(L);
    // Puts the table of finished copies below the value. CopyTop needs its absolute index, since
    // the stack grows while it works.
    lua_insert(L, -2);
    CopyTop(L, lua_gettop(L) - 1, 0);
    lua_remove(L, -2);
}

} // namespace vorpel
