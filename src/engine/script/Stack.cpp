/*
 * Carries values between the Lua stack and the engine's `Value`. Push chooses by the kind of the
 * value; TryRead chooses by the Lua type found, checks it against the wanted type and a strict or
 * loose match, and calls itself for the entries of tables. Read is the loose form that throws.
 * Instances go through a registry table that gives back the userdata a script already has, so
 * OpenStack must have filled the registry before anything is pushed.
 */
#include "engine/script/Stack.h"

#include "engine/base/Contract.h"
#include "engine/script/ClassBinder.h"
#include "engine/script/LuaReference.h"
#include "engine/script/LuaState.h"
#include "engine/script/ValueTypes.h"

namespace vorpel {
namespace {

/// A sparse table can claim any length.
constexpr size_t longestList = 1 << 22;

/// Room for one level of a nested table.
constexpr int levelSlots = 8;

// Fixes an index counted from the top, which would point elsewhere after a push: with 5 values on
// the stack, -1 becomes 5. The registry's index and those below it, the upvalues, are not
// positions and stay as they are.
int Absolute(lua_State* L, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

// Message handler with `debug.traceback` as its upvalue. That function hands back a message that
// is no string without adding a trace, so any other error value is first turned into text, by its
// `__tostring` if that gives a string.
int AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1))) {
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, -2);
    // Level 1 would be this handler; level 2 starts the trace at the function that raised the
    // error.
    lua_pushinteger(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

void PushNewBox(lua_State* L, const Value& value, const ClassInfo& type) {
    // The metatable first: from the moment that the box holds something, it must have its finaliser.
    LuaState::Of(L).Binder().PushMetatable(L, type);
    new (lua_newuserdata(L, sizeof(Box))) Box{.shownAs = &type, .value = value};
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
}

/// The key of an instance in the table of instances: the slot of an object, whose array part it then is, or the address
/// of what a record or byte array shares.
void PushIdentity(lua_State* L, const Value& value) {
    if (value.GetKind() == Kind::Object) return lua_pushinteger(L, value.GetObject().Slot());
    lua_pushlightuserdata(L, const_cast<void*>(value.Identity()));
}

/// One object, record or byte array is always the same userdata.
void PushInstance(lua_State* L, const Value& value, const ClassInfo& type) {
    PushRegistry(L, Slot::Instances);
    PushIdentity(L, value);
    lua_rawget(L, -2);
    // Finding an entry is not enough: a slot may still lead to the box of an earlier object, so
    // the box must also hold this very instance. Otherwise a new box takes over the key.
    if (const Box* known = BoxAt(L, -1); !known || !known->value.IsSameInstance(value)) {
        lua_pop(L, 1);
        PushNewBox(L, value, type);
        PushIdentity(L, value);
        lua_pushvalue(L, -2);
        // The stack is now table, box, key, box; this stores the upper box, and the removal below
        // leaves the lower one as the result.
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

// Apart from PushObject, so that the reference and the value are made only for an object without a
// usable box.
[[gnu::noinline]] void PushNewObject(lua_State* L, Object& object) {
    PushInstance(L, Value(Ref<Object>(&object)), object.Type());
}

void PushList(lua_State* L, const Value::List& list) {
    // Each level of nesting leaves its table on the stack while its entries are pushed, so each
    // level asks for its own room.
    luaL_checkstack(L, levelSlots, "nested too deeply");
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        Push(L, list[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
}

void PushMap(lua_State* L, const Value::Map& map) {
    luaL_checkstack(L, levelSlots, "nested too deeply");
    lua_createtable(L, 0, static_cast<int>(map.size()));
    for (const auto& entry : map) {
        // Lua raises an error on a nil key, so such an entry is left out. A nil value is harmless
        // and merely leaves its key absent.
        if (entry.first.IsNone()) continue;
        Push(L, entry.first);
        Push(L, entry.second);
        lua_rawset(L, -3);
    }
}

// A single target without a signature goes back as the Lua value it refers to. An empty list,
// several targets or one with a signature are boxed; ReadCallback takes both forms.
void PushCallback(lua_State* L, const Value& value) {
    const auto targets = value.GetCallback().Snapshot();
    if (targets->size() == 1 && !targets->front()->signature) {
        PushReference(L, *targets->front());
    } else {
        PushNewBox(L, value, ClassOfValue(Kind::Callback));
    }
}

// The number is stored even when it is refused, so callers must go by the result and not by
// `value`.
bool ReadNumber(lua_State* L, int index, const TypeInfo& type, Match match, Value& value) {
    const double number = lua_tonumber(L, index);
    value = number;
    return Accepts(type.precision, number, match);
}

bool ReadList(lua_State* L, int index, const TypeInfo& type, Match match, Value& value) {
    const size_t length = lua_objlen(L, index);
    // Checked before the list is made, since the length alone decides how much memory that takes.
    if (length > longestList) return false;
    Value::List list(length);
    for (size_t i = 0; i < length; ++i) {
        lua_rawgeti(L, index, static_cast<int>(i + 1));
        // A hole in the table reads as nil, and so fits only where the element type may be none.
        const bool fits = TryRead(L, -1, *type.element, match, list[i]);
        lua_pop(L, 1);
        if (!fits) return false;
    }
    value = Value(std::move(list));
    return true;
}

/// The type of the entry whose key has been read: that of a map's values, or of a struct's field.
const TypeInfo* EntryType(const TypeInfo& type, const Value& key) {
    // A struct's keys are the names of its fields. A name that is no authored or scripted field
    // gives null, and ReadMap then refuses the whole table.
    if (type.kind == Kind::Map) return type.element;
    const Member* field = type.Class()->FindField(key.GetText(), Authored | Scripted);
    return field ? field->type : nullptr;
}

// Needs an absolute index, since lua_next is given it with the last key on top of the stack.
// `value` is set only once every entry has fitted.
bool ReadMap(lua_State* L, int index, const TypeInfo& type, Match match, Value& value) {
    const TypeInfo& keyType = type.key ? *type.key : Convert<std::string>::type;
    Value::Map map;
    // The pop after each round takes the value and leaves the key, from which lua_next goes on.
    // Leaving early must pop both.
    for (lua_pushnil(L); lua_next(L, index) != 0; lua_pop(L, 1)) {
        auto& entry = map.emplace_back();
        const TypeInfo* entryType =
            TryRead(L, -2, keyType, match, entry.first) ? EntryType(type, entry.first) : nullptr;
        if (!entryType || !TryRead(L, -1, *entryType, match, entry.second)) {
            lua_pop(L, 2);
            return false;
        }
    }
    value = Value(std::move(map));
    return true;
}

bool ReadCallback(lua_State* L, int index, Value& value) {
    if (lua_isfunction(L, index)) {
        value = Value(CallbackList(ReferenceTo(L, index)));
        return true;
    }
    const Box* box = BoxAt(L, index);
    if (!box || box->value.GetKind() != Kind::Callback) return false;
    value = box->value;
    return true;
}

bool ReadTable(lua_State* L, int index, const TypeInfo& type, Match match, Value& value) {
    // Unlike the check when pushing, this raises nothing: a table nested beyond the stack's room
    // simply does not fit.
    if (!lua_checkstack(L, levelSlots)) return false;
    switch (type.kind) {
        case Kind::List: return ReadList(L, index, type, match, value);
        case Kind::Map:
        case Kind::Struct: return ReadMap(L, index, type, match, value);
        case Kind::Class: {
            const ClassInfo* named = ClassBinder::ClassAt(L, index);
            if (named) value = Value(*named);
            return named != nullptr;
        }
        // The form {"+=", callback}: only the second entry is read here. WriteField looks at the
        // first to choose between adding and removing.
        case Kind::Callback: {
            lua_rawgeti(L, index, 2);
            const bool fits = ReadCallback(L, lua_gettop(L), value);
            lua_pop(L, 1);
            return fits;
        }
        default: return false;
    }
}

// Only a loose match turns one vector into the other; a Vector2 of (3, 4) becomes (3, 4, 0). Under
// an exact match both are refused, so that an overload taking the given kind wins first.
bool ReadBox(const Value& held, const TypeInfo& type, Match match, Value& value) {
    if (match == Match::Loose && type.kind == Kind::Vector2 && held.GetKind() == Kind::Vector3) {
        value = Vector2(held.GetSmall<Vector3>());
        return true;
    }
    if (match == Match::Loose && type.kind == Kind::Vector3 && held.GetKind() == Kind::Vector2) {
        value = Vector3(held.GetSmall<Vector2>(), 0);
        return true;
    }
    if (!Holds(held, type)) return false;
    value = held;
    return true;
}

} // namespace

void OpenStack(lua_State* L) {
    // The slots are the registry's integer keys from 1 up. luaL_ref hands out integer keys there
    // as well, so a reference made earlier could hold one of them.
    if (lua_objlen(L, LUA_REGISTRYINDEX) != 0) {
        BreakContract("The binding's registry keys must be the first", __FILE__, __LINE__);
    }
    for (int key = 1; key < static_cast<int>(Slot::End); ++key) {
        // False and not nil, because nil would leave the key free and uncounted in the length, and
        // luaL_ref could then give it away.
        lua_pushboolean(L, false);
        lua_rawseti(L, LUA_REGISTRYINDEX, key);
    }

    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    // Captured now, so a script that later replaces `debug.traceback` does not change the handler.
    lua_pushcclosure(L, AddTraceback, 1);
    SetRegistry(L, Slot::ErrorHandler);
    lua_pop(L, 1);

    // Weak in its values, so the table does not keep a box alive once scripts have dropped it.
    PushWeakTable(L, "v");
    SetRegistry(L, Slot::Instances);
    lua_newtable(L);
    SetRegistry(L, Slot::Metatables);
    lua_newtable(L);
    SetRegistry(L, Slot::Classes);
    // PushSmall fetches these metatables without making them, so they must exist before the first
    // small value is pushed.
    for (const Kind kind : {Kind::Vector2, Kind::Vector3, Kind::Vector4, Kind::Quaternion, Kind::Color, Kind::Rect}) {
        LuaState::Of(L).Binder().PushValueMetatable(L, kind, ClassOfValue(kind));
        lua_pop(L, 1);
    }
}

void PushWeakTable(lua_State* L, const char* mode) {
    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, mode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

// Leaves one value on the stack whatever the kind, nil included; PushList, PushMap and PushResult
// count on that when they store or count what was pushed.
void Push(lua_State* L, const Value& value) {
    switch (value.GetKind()) {
        case Kind::Bool: return lua_pushboolean(L, value.GetBool());
        case Kind::Number: return lua_pushnumber(L, value.GetNumber());
        case Kind::Text: return lua_pushlstring(L, value.GetText().data(), value.GetText().size());
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4:
        case Kind::Quaternion:
        case Kind::Color:
        case Kind::Rect: return PushSmall(L, value);
        case Kind::Bytes: return PushInstance(L, value, ClassOfValue(Kind::Bytes));
        case Kind::Object: return PushObject(L, value.GetObject().Get());
        case Kind::Record:
            return value.InstanceClass() ? PushInstance(L, value, *value.InstanceClass()) : lua_pushnil(L);
        case Kind::Class: return LuaState::Of(L).Binder().PushClass(L, value.GetClass());
        case Kind::List: return PushList(L, value.GetList());
        case Kind::Map: return PushMap(L, value.GetMap());
        case Kind::Callback: return PushCallback(L, value);
        case Kind::Script: return PushReference(L, *value.GetScriptValue());
        default: return lua_pushnil(L);
    }
}

void PushObject(lua_State* L, Object* object) {
    if (!object) return lua_pushnil(L);
    // The box that the object had is found in as few steps as can be, since scripts get objects more than anything.
    const Handle handle(object);
    PushRegistry(L, Slot::Instances);
    lua_rawgeti(L, -1, static_cast<int>(handle.Slot()));
    // The table holds nothing but boxes.
    const auto* known = static_cast<const Box*>(lua_touserdata(L, -1));
    // The slot finds the box and the handle confirms it, as in PushInstance. An empty entry gives
    // a null pointer here.
    if (known && known->value.GetKind() == Kind::Object && known->value.GetObject() == handle) {
        return lua_remove(L, -2);
    }
    lua_pop(L, 2);
    PushNewObject(L, *object);
}

void PushSmall(lua_State* L, const Value& small) {
    // Scripts make more of these than of anything else, in three steps. They have no finaliser, so that the box may be
    // filled before it has its metatable, which is there from the start.
    new (lua_newuserdata(L, sizeof(Box))) Box{.shownAs = &ClassOfValue(small.GetKind()), .value = small};
    PushRegistry(L, ValueMetatableSlot(small.GetKind()));
    lua_setmetatable(L, -2);
}

// `flag` is set by Lua's notion of truth even for other types, so it means something only when the
// result is true.
bool FlagAt(lua_State* L, int index, bool& flag) {
    flag = lua_toboolean(L, index) != 0;
    return lua_type(L, index) == LUA_TBOOLEAN;
}

bool TextViewAt(lua_State* L, int index, std::string_view& text) {
    // Numbers are refused, as lua_tolstring would turn them into strings in place. The view points
    // into Lua's own string and lasts only while Lua keeps that string.
    if (lua_type(L, index) != LUA_TSTRING) return false;
    size_t length = 0;
    const char* data = lua_tolstring(L, index, &length);
    text = std::string_view(data, length);
    return true;
}

const void* SmallAt(lua_State* L, int index, Kind kind) {
    Box* box = BoxAt(L, index);
    return box && box->value.GetKind() == kind ? box->value.Self() : nullptr;
}

bool NilAt(lua_State* L, int index) {
    return lua_isnoneornil(L, index);
}

// Gives the number of results, as a C function must return it. A spread list of three becomes
// three results and an empty one none, while a spread result that is none becomes a single nil.
int PushResult(lua_State* L, const Value& result, const TypeInfo& type) {
    if (type.kind == Kind::None) return 0;
    if (!type.isSpread || result.IsNone()) {
        Push(L, result);
        return 1;
    }
    const int count = static_cast<int>(result.GetList().size());
    // The extra slots are for an entry that is itself a table, built above those already pushed.
    luaL_checkstack(L, count + levelSlots, "too many results");
    for (const Value& each : result.GetList()) Push(L, each);
    return count;
}

bool Holds(const Value& held, const TypeInfo& type) {
    if (type.kind == Kind::Object || type.kind == Kind::Record) {
        const ClassInfo* actual = held.InstanceClass();
        // An instance of a derived class fits its base. A value without an instance class fits no
        // object or record type.
        return actual && actual->Is(*type.Class());
    }
    return type.kind == held.GetKind() || type.kind == Kind::Any;
}

// False means a misfit, and `value` may have been overwritten by then. The stack is left as it was
// either way.
bool TryRead(lua_State* L, int index, const TypeInfo& type, Match match, Value& value) {
    if (type.kind == Kind::Any) {
        value = ReadAny(L, index);
        return true;
    }
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: value = {}; return type.mayBeNone;
        case LUA_TBOOLEAN: value = lua_toboolean(L, index) != 0; return type.kind == Kind::Bool;
        case LUA_TNUMBER:
            if (type.kind == Kind::Number) return ReadNumber(L, index, type, match, value);
            // A number may go on to be read as text, but only loosely: 5 fits a text parameter as
            // "5" once no exact form has matched.
            if (match == Match::Exact) return false;
            [[fallthrough]];
        case LUA_TSTRING:
            if (type.kind == Kind::Text) {
                value = TextAt(L, index);
                return true;
            }
            // As Lua's own functions do, a loose match reads a number in text.
            return type.kind == Kind::Number && match == Match::Loose && lua_isnumber(L, index) &&
                   ReadNumber(L, index, type, match, value);
        // The readers of tables push while they work, so an index such as -1 has to be fixed
        // first.
        case LUA_TTABLE: return ReadTable(L, Absolute(L, index), type, match, value);
        case LUA_TFUNCTION: return type.kind == Kind::Callback && ReadCallback(L, Absolute(L, index), value);
        default: {
            const Box* box = BoxAt(L, index);
            return box && ReadBox(box->value, type, match, value);
        }
    }
}

// Names only the types in its error; for a field being written, AsMemberOf puts the class and
// member in front.
Value Read(lua_State* L, int index, const TypeInfo& type) {
    Value value;
    if (TryRead(L, index, type, Match::Loose, value)) return value;
    if (type.kind == Kind::Callback) throw Error("expect valid Delegate");
    throw Error("expected {}, got {}", type.Name(), KindAt(L, index));
}

Value ReadAny(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(L, index);
        case LUA_TSTRING: return TextAt(L, index);
        default: {
            const Box* box = BoxAt(L, index);
            // Tables and functions without a box are not converted but kept by reference.
            return box ? box->value : Value(ReferenceTo(L, Absolute(L, index)));
        }
    }
}

std::string TextAt(lua_State* L, int index) {
    // Asked for the text of a number, Lua would replace the number on the stack, and derail a walk over a table.
    if (lua_type(L, index) == LUA_TNUMBER) return fmt::format("{:.14g}", lua_tonumber(L, index));
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    // What is neither text nor number gives the name of its type, such as "nil", so there is
    // always something to compare or print.
    return text ? std::string(text, length) : luaL_typename(L, index);
}

std::string KindAt(lua_State* L, int index) {
    // The type alone would read "expected number, got number", so an infinity or NaN is shown by
    // its value.
    if (lua_type(L, index) == LUA_TNUMBER && !std::isfinite(lua_tonumber(L, index))) return TextAt(L, index);
    Box* box = BoxAt(L, index);
    if (!box) return luaL_typename(L, index);
    return box->value.Self() ? box->shownAs->name : "destroyed " + box->shownAs->name;
}

void RaiseError(lua_State* L, const std::string& message) {
    // Drops the arguments, which also makes room for the message; nothing on the stack may be
    // needed after this.
    lua_settop(L, 0);
    // Level 1 is the caller of the running C function, so the message begins with the script's own
    // line where Lua knows it.
    luaL_where(L, 1);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
    lua_error(L);
    // Not reached, since lua_error does not return.
    std::abort();
}

} // namespace vorpel
