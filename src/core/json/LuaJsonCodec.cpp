#include "core/json/LuaJsonCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include <lua.hpp>

#include "engine/base/Error.h"
#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"

namespace vorpel {
namespace {

/// A table, a key and a value, and room to work on them.
constexpr int slotsPerLevel = 6;

/// A few tables that name each other twice over describe more text than there is memory.
constexpr size_t maxEncodedSize = 256 << 20;

void EnterLevel(lua_State* L, int depth) {
    if (depth >= maxLuaJsonDepth || !lua_checkstack(L, slotsPerLevel)) {
        throw Error("the table is cyclic or nested more than {} levels deep", maxLuaJsonDepth);
    }
}

template <class T>
T Load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

/// The strings made last, kept on the stack, so that a text met again is pushed as a copy of its string rather than
/// made and looked up anew. Each text has one place, picked by its length and its ends. The texts must outlive this.
template <int placeBits>
class RecentStrings {
public:
    static constexpr int places = 1 << placeBits;

    /// Takes its places on top of the stack, which must have room.
    explicit RecentStrings(lua_State* L) : L(L), first(lua_gettop(L) + 1) { lua_settop(L, first + places - 1); }

    void Push(std::string_view text) {
        const std::uint64_t mark = MarkOf(text);
        const int place = PlaceOf(mark);
        Known& known = knowns[place];
        if (known.text.data() && IsSame(known, text, mark)) return lua_pushvalue(L, first + place);
        lua_pushlstring(L, text.data(), text.size());
        lua_pushvalue(L, -1);
        lua_replace(L, first + place);
        known = {text, mark};
    }

private:
    struct Known {
        std::string_view text;
        std::uint64_t mark = 0;
    };

    /// A number made of the length of the text and pieces at its ends, which overlap in a text shorter than eight
    /// bytes: so two such texts are the same if their numbers are.
    static std::uint64_t MarkOf(std::string_view text) {
        constexpr int tailTurn = 31;
        const char* at = text.data();
        const size_t size = text.size();
        std::uint64_t mark = size;
        if (size >= sizeof(std::uint64_t)) {
            mark ^=
                Load<std::uint64_t>(at) ^ std::rotl(Load<std::uint64_t>(at + size - sizeof(std::uint64_t)), tailTurn);
        } else if (size >= sizeof(std::uint32_t)) {
            mark ^=
                std::uint64_t(Load<std::uint32_t>(at)) << 32 ^ Load<std::uint32_t>(at + size - sizeof(std::uint32_t));
        } else if (size > 0) {
            mark ^= std::uint64_t(Byte(at[0]) | Byte(at[size / 2]) << 8 | Byte(at[size - 1]) << 16) << 8;
        }
        return mark;
    }

    static int PlaceOf(std::uint64_t mark) {
        constexpr std::uint64_t spread = 0x9E3779B97F4A7C15;
        // Folding the high half down mixes in what the product moved up: names that differ in one digit still part.
        mark *= spread;
        return static_cast<int>((mark ^ mark >> 32) & (places - 1));
    }

    /// A longer text is compared by a piece at each end, which saves a call while the two pieces cover it.
    static bool IsSame(const Known& known, std::string_view text, std::uint64_t mark) {
        const size_t size = text.size();
        if (known.mark != mark || known.text.size() != size) return false;
        if (size < sizeof(std::uint64_t)) return true;
        if (size > 2 * sizeof(std::uint64_t)) return known.text == text;
        const size_t tail = size - sizeof(std::uint64_t);
        return Load<std::uint64_t>(known.text.data()) == Load<std::uint64_t>(text.data()) &&
               Load<std::uint64_t>(known.text.data() + tail) == Load<std::uint64_t>(text.data() + tail);
    }

    static unsigned Byte(char c) { return static_cast<unsigned char>(c); }

    lua_State* L;
    int first;
    std::array<Known, places> knowns{};
};

/// Builds the tables of a document on the stack. Keys repeat, and so do short texts such as kinds and names, so in a
/// document long enough to pay for it the strings for recent ones stay on the stack below the document.
class TableBuilder {
public:
    /// Pushes the value that the text describes.
    static void Push(lua_State* L, std::string_view text) {
        constexpr size_t shortestShared = 2 << 10;
        // An open level holds its table and the name of the member being read. A level takes two brackets, which
        // bounds the depth by the text, and so the stack is made deep enough once rather than at each table.
        constexpr int slotsPerOpenLevel = 2;
        const JsonReader reader(text);
        const int base = lua_gettop(L);
        const bool isShared = text.size() >= shortestShared;
        const size_t depth = std::min<size_t>(maxLuaJsonDepth, text.size() / 2);
        const int slots = slotsPerOpenLevel * static_cast<int>(depth) + (isShared ? Keys::places + Texts::places : 0);
        if (!lua_checkstack(L, slots + slotsPerLevel)) throw Error("no room on the stack");
        TableBuilder builder(L);
        if (isShared) builder.shared.emplace(L);
        reader.Walk(builder, maxLuaJsonDepth);
        if (builder.shared) {
            lua_replace(L, base + 1);
            lua_settop(L, base + 1);
        }
    }

    void Null() { lua_pushnil(L); }
    void Bool(bool flag) { lua_pushboolean(L, flag); }
    void Integer(std::int64_t whole) { lua_pushnumber(L, static_cast<double>(whole)); }
    void Number(double number) { lua_pushnumber(L, number == 0 ? 0 : number); }
    void BeginArray(size_t count) { NewTable(count, 0); }
    void EndItem(size_t index) { lua_rawseti(L, -2, static_cast<int>(index + 1)); }
    void BeginObject(size_t count) { NewTable(0, count); }
    void EndMember() { lua_rawset(L, -3); }

    void BeginMember(std::string_view name) {
        if (!shared) return lua_pushlstring(L, name.data(), name.size());
        shared->keys.Push(name);
    }

    void String(std::string_view text) {
        constexpr size_t longestShared = 32;
        if (!shared || text.size() > longestShared) return lua_pushlstring(L, text.data(), text.size());
        shared->texts.Push(text);
    }

private:
    using Keys = RecentStrings<6>;
    using Texts = RecentStrings<8>;

    struct Shared {
        explicit Shared(lua_State* L) : keys(L), texts(L) {}

        Keys keys;
        Texts texts;
    };

    explicit TableBuilder(lua_State* L) : L(L) {}

    void NewTable(size_t items, size_t members) {
        lua_createtable(L, static_cast<int>(items), static_cast<int>(members));
    }

    lua_State* L;
    std::optional<Shared> shared;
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
            case LUA_TBOOLEAN: text.Append(lua_toboolean(L, -1) ? "true" : "false"); return;
            default: throw Error("JSON cannot hold a {}", luaL_typename(L, -1));
        }
    }

    JsonText text;

private:
    void Table(int depth) {
        EnterLevel(L, depth);
        if (text.Size() > maxEncodedSize) throw Error("the table is too large");
        if (const auto count = ListLength()) return Items(*count, depth + 1);
        Members(depth + 1);
    }

    /// The number of pairs, if their keys are just the numbers from 1 to that.
    std::optional<int> ListLength() {
        int count = 0;
        double highest = 0;
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            const double key = lua_type(L, -2) == LUA_TNUMBER ? lua_tonumber(L, -2) : 0;
            if (key != ++count && (key < 1 || key != std::floor(key))) {
                lua_pop(L, 2);
                return std::nullopt;
            }
            highest = std::max(highest, key);
        }
        return highest == count ? std::optional(count) : std::nullopt;
    }

    void Items(int count, int depth) {
        text.Append('[');
        for (int key = 1; key <= count; ++key) {
            if (key > 1) text.Append(',');
            lua_rawgeti(L, -1, key);
            Value(depth);
            lua_pop(L, 1);
        }
        text.Append(']');
    }

    void Members(int depth) {
        char lead = '{';
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            text.Append(std::exchange(lead, ','));
            Key();
            text.Append(':');
            Value(depth);
        }
        text.Append('}');
    }

    /// The key lies below its value.
    void Key() {
        if (lua_type(L, -2) == LUA_TSTRING) return String(-2);
        if (lua_istable(L, -2)) throw Error("a table cannot be a key in JSON");
        lua_pushvalue(L, -2);
        text.Append('"');
        Value(0);
        text.Append('"');
        lua_pop(L, 1);
    }

    void String(int index) {
        size_t size = 0;
        const char* characters = lua_tolstring(L, index, &size);
        if (text.Size() + size > maxEncodedSize) throw Error("the table is too large");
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
    lua_rawget(L, copies);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        for (lua_pushnil(L); lua_next(L, original);) {
            CopyTop(L, copies, depth + 1);
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, original + 1);
        }
        lua_pushvalue(L, original);
        lua_pushvalue(L, -2);
        lua_rawset(L, copies);
    }
    lua_replace(L, original);
}

} // namespace

std::optional<std::string> PushDecodedJson(lua_State* L, std::string_view text) {
    const int top = lua_gettop(L);
    std::string reason = "the JSON text holds no array or object";
    try {
        TableBuilder::Push(L, text);
        if (lua_istable(L, -1)) return std::nullopt;
    } catch (const Error& error) {
        reason = error.what();
    }
    lua_settop(L, top);
    lua_pushnil(L);
    return reason;
}

void PushEncodedJson(lua_State* L, int index) {
    const int top = lua_gettop(L);
    TextBuilder builder(L);
    try {
        lua_pushvalue(L, index);
        builder.Value(0);
    } catch (const Error&) {
        lua_settop(L, top);
        return lua_pushnil(L);
    }
    lua_settop(L, top);
    lua_pushlstring(L, builder.text.View().data(), builder.text.Size());
}

void PushPlainCopy(lua_State* L, int index) {
    lua_pushvalue(L, index);
    lua_newtable(L);
    lua_insert(L, -2);
    CopyTop(L, lua_gettop(L) - 1, 0);
    lua_remove(L, -2);
}

} // namespace vorpel
