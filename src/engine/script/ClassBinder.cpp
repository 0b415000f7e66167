#include "engine/script/ClassBinder.h"

#include "engine/object/NearestMembers.h"
#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

// The metamethods here trust their first argument: `__metatable` keeps scripts from getting hold of them.

namespace vorpel {
namespace {

// The upvalues of the native metamethods. The class comes first in all of them.
constexpr int shownClass = lua_upvalueindex(1);
constexpr int methodTable = lua_upvalueindex(2);
constexpr int getterTable = lua_upvalueindex(3);
constexpr int setterTable = lua_upvalueindex(4);

/// Where the metatable of a class table holds the class.
constexpr int classKey = 1;

/// Makes the `__index` and `__newindex` of a class table or of the instances of a class, from its tables of methods,
/// of field getters and of field setters, and the native functions for the first use of a name. They are the
/// script's own code so that the compiler of scripts follows a method's lookup, and only a field's access, or the first
/// use of a name, which enters it in the tables, is native. Each native function is called last, so that an error
/// names the script's line.
constexpr std::string_view metamethodMaker = R"(local methods, getters, setters, find, assign = ...
return function(self, key)
    local method = methods[key]
    if method ~= nil then return method end
    local get = getters[key]
    if get ~= nil then return get(self) end
    return find(self, key)
end, function(self, key, value)
    local set = setters[key]
    if set ~= nil then return set(self, key, value) end
    return assign(self, key, value)
end)";

void PushAddress(lua_State* L, const void* address) {
    lua_pushlightuserdata(L, const_cast<void*>(address));
}

const ClassInfo& ShownClass(lua_State* L) {
    return *static_cast<const ClassInfo*>(lua_touserdata(L, shownClass));
}

/// Pushes what the table in `slot` has for the class. Pushes nothing, and gives false, when that is nil.
bool PushKnown(lua_State* L, Slot slot, const ClassInfo& type) {
    PushRegistry(L, slot);
    PushAddress(L, &type);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    const bool isKnown = !lua_isnil(L, -1);
    if (!isKnown) lua_pop(L, 1);
    return isKnown;
}

/// Enters the value on top for the class, and leaves it there.
void Remember(lua_State* L, Slot slot, const ClassInfo& type) {
    PushRegistry(L, slot);
    PushAddress(L, &type);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

/// "did you mean health?", or nothing when no member of the instance or class table is near the name.
std::string NearestMembersOf(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) return "";
    const Box* box = BoxAt(L, 1);
    const ClassInfo* actual = box ? box->value.InstanceClass() : nullptr;
    const auto near = NearestMembers(actual ? *actual : ShownClass(L), TextAt(L, 2), !box);
    std::string offer;
    for (size_t i = 0; i < near.size(); ++i) {
        offer += fmt::format("{}{}", i == 0 ? "; did you mean " : i + 1 < near.size() ? ", " : " or ", near[i]);
    }
    return near.empty() ? offer : offer + "?";
}

[[noreturn, gnu::cold]] void RaiseUnknownMember(lua_State* L) {
    RaiseError(L,
               fmt::format("{}.{}: there is no such member{}", ShownClass(L).name, TextAt(L, 2), NearestMembersOf(L)));
}

/// Where the script went through the class table, the field is read or written without an instance.
Box* BoxOrNull(lua_State* L) {
    return static_cast<Box*>(lua_touserdata(L, 1));
}

const Member& FieldOf(lua_State* L) {
    return *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int GetField(lua_State* L) {
    return ReadField(L, FieldOf(L), BoxOrNull(L));
}

int SetField(lua_State* L) {
    return WriteField(L, FieldOf(L), BoxOrNull(L));
}

/// Enters the member on top in the table at `table` under the name, replacing a field by its access.
void Enter(lua_State* L, int table, lua_CFunction access) {
    if (lua_islightuserdata(L, -1)) lua_pushcclosure(L, access, 1);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_rawset(L, table);
}

/// Pushes the member of the name that the class itself has where that of the metatable has none. A transform may have
/// become a rect transform since the script got it: its box then takes the metatable of what it is.
void PushMemberOfActualClass(lua_State* L, ClassBinder& binder) {
    Box* box = BoxAt(L, 1);
    const ClassInfo* actual = box ? box->value.InstanceClass() : nullptr;
    if (!actual || actual == box->shownAs || !binder.PushMember(L, *actual, TextAt(L, 2))) RaiseUnknownMember(L);
    box->shownAs = actual;
    binder.PushMetatable(L, *actual);
    lua_setmetatable(L, 1);
}

/// The first read of a name.
[[gnu::cold]] int FindMember(lua_State* L) {
    lua_settop(L, 2);
    if (lua_type(L, 2) != LUA_TSTRING) RaiseUnknownMember(L);
    ClassBinder& binder = LuaState::Of(L).Binder();
    if (binder.PushMember(L, ShownClass(L), TextAt(L, 2))) {
        lua_pushvalue(L, -1);
        Enter(L, lua_islightuserdata(L, -1) ? getterTable : methodTable, GetField);
        lua_settop(L, 3);
    } else {
        PushMemberOfActualClass(L, binder);
    }
    if (!lua_islightuserdata(L, -1)) return 1;
    return ReadField(L, *static_cast<const Member*>(lua_touserdata(L, -1)), BoxOrNull(L));
}

/// A class may let one name be read as one thing and assigned as another, as the toolkit's events are.
const Member& AssignedSideOf(const Member& field) {
    if (field.access & Writable) return field;
    const Member* twin = field.owner->FindField(field.name, Writable);
    return twin && twin->owner == field.owner ? *twin : field;
}

/// The first write of a name.
[[gnu::cold]] int AssignMember(lua_State* L) {
    lua_settop(L, 3);
    if (lua_type(L, 2) != LUA_TSTRING) RaiseUnknownMember(L);
    ClassBinder& binder = LuaState::Of(L).Binder();
    const bool isShown = binder.PushMember(L, ShownClass(L), TextAt(L, 2));
    if (!isShown) PushMemberOfActualClass(L, binder);
    if (!lua_islightuserdata(L, -1)) {
        RaiseError(L, fmt::format("{}.{}: a method cannot be assigned", ShownClass(L).name, TextAt(L, 2)));
    }
    const Member& field = AssignedSideOf(*static_cast<const Member*>(lua_touserdata(L, -1)));
    if (isShown) {
        lua_pop(L, 1);
        PushAddress(L, &field);
        Enter(L, setterTable, SetField);
    }
    lua_settop(L, 3);
    return WriteField(L, field, BoxOrNull(L));
}

/// Runs the constructors, which are its first upvalue, without the class table that comes first, where they do not
/// cross straight.
int Construct(lua_State* L) {
    const auto& constructors = *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (constructors.members.empty()) RaiseError(L, constructors.type->name + " has no constructor");
    lua_remove(L, 1);
    return CallOverloads(L, constructors);
}

int CallMethods(lua_State* L) {
    return CallOverloads(L, *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1))));
}

int CallStackFunction(lua_State* L) {
    return CallWithStack(L, *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1))));
}

int Finalise(lua_State* L) {
    // Not destroyed: another finaliser may still get at it.
    static_cast<Box*>(lua_touserdata(L, 1))->value = {};
    return 0;
}

int InstanceToString(lua_State* L) {
    const Value& value = static_cast<Box*>(lua_touserdata(L, 1))->value;
    const bool isNamed = value.GetKind() == Kind::Object && value.GetObject();
    Push(L, isNamed ? fmt::format("{} ({})", value.GetObject()->Name(), KindAt(L, 1)) : KindAt(L, 1));
    return 1;
}

int ClassToString(lua_State* L) {
    Push(L, ShownClass(L).ScriptName());
    return 1;
}

void PushMetamethodMaker(lua_State* L) {
    PushRegistry(L, Slot::MetamethodMaker);
    if (lua_isfunction(L, -1)) return;
    lua_pop(L, 1);
    if (luaL_loadbuffer(L, metamethodMaker.data(), metamethodMaker.size(), "=binding") != 0) lua_error(L);
    lua_pushvalue(L, -1);
    SetRegistry(L, Slot::MetamethodMaker);
}

void PushSealedMetatable(lua_State* L, const ClassInfo& type, lua_CFunction toString) {
    // With room for the class, which the metatable of a class table keeps.
    lua_createtable(L, classKey, 0);
    PushMetamethodMaker(L);
    const int tables = lua_gettop(L) + 1;
    for (int i = 0; i < 3; ++i) lua_newtable(L);
    for (const lua_CFunction firstUse : {FindMember, AssignMember}) {
        PushAddress(L, &type);
        for (int i = 0; i < 3; ++i) lua_pushvalue(L, tables + i);
        lua_pushcclosure(L, firstUse, 4);
    }
    lua_call(L, 5, 2);
    lua_setfield(L, -3, "__newindex");
    lua_setfield(L, -2, "__index");
    PushAddress(L, &type);
    lua_pushcclosure(L, toString, 1);
    lua_setfield(L, -2, "__tostring");
    Push(L, type.ScriptName());
    lua_setfield(L, -2, "__metatable");
}

} // namespace

void ClassBinder::Bind(lua_State* L, const ClassInfo& type) {
    bound.insert(&type);
    const std::string path = type.ScriptName();
    const size_t dot = path.rfind('.');
    PushTableAt(L, dot == std::string::npos ? "" : std::string_view(path).substr(0, dot));
    const int outer = lua_gettop(L);
    PushClass(L, type);

    // Nested classes that were bound first wait in a plain table.
    Push(L, path.substr(dot + 1));
    lua_pushvalue(L, -1);
    lua_rawget(L, outer);
    if (lua_istable(L, -1) && !lua_rawequal(L, -1, outer + 1)) {
        for (lua_pushnil(L); lua_next(L, -2) != 0; lua_rawset(L, outer + 1)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
        }
    }
    lua_pop(L, 1);
    lua_insert(L, -2);
    lua_rawset(L, outer);
    lua_pop(L, 1);
}

void ClassBinder::BindFunctions(lua_State* L, const ClassInfo& type) {
    PushTableAt(L, type.name);
    for (const Member& function : type.members) {
        PushMember(L, type, function.name);
        lua_setfield(L, -2, std::string(function.name).c_str());
    }
    lua_pop(L, 1);
}

void ClassBinder::PushTableAt(lua_State* L, std::string_view path) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('.'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, -2);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, name.data(), name.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        lua_remove(L, -2);
    }
}

void ClassBinder::PushClass(lua_State* L, const ClassInfo& type) {
    if (PushKnown(L, Slot::Classes, type)) return;
    lua_newtable(L);
    PushSealedMetatable(L, type, ClassToString);
    const Overloads& constructors = overloads.emplace_back(type, "new", Member::Role::Constructor);
    const lua_CFunction onStack = CallOnStackOf(constructors);
    PushAddress(L, &constructors);
    lua_pushcclosure(L, onStack ? onStack : Construct, 1);
    lua_setfield(L, -2, "__call");
    PushAddress(L, &type);
    lua_rawseti(L, -2, classKey);
    lua_setmetatable(L, -2);
    Remember(L, Slot::Classes, type);
}

const ClassInfo* ClassBinder::ClassAt(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) return nullptr;
    lua_rawgeti(L, -1, classKey);
    // Scripts can make no light userdata, nor reach the metatable of a class.
    const auto* type = lua_islightuserdata(L, -1) ? static_cast<const ClassInfo*>(lua_touserdata(L, -1)) : nullptr;
    lua_pop(L, 2);
    return type;
}

void ClassBinder::PushMetatable(lua_State* L, const ClassInfo& type) {
    if (PushKnown(L, Slot::Metatables, type)) return;
    luaL_checkstack(L, LUA_MINSTACK, "no room for a class");
    if (bound.contains(&type) || !type.Base()) {
        MakeMetatable(L, type);
    } else {
        PushMetatable(L, *type.Base());
    }
    Remember(L, Slot::Metatables, type);
}

void ClassBinder::PushValueMetatable(lua_State* L, Kind kind, const ClassInfo& type) {
    PushRegistry(L, ValueMetatableSlot(kind));
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    PushMetatable(L, type);
    lua_pushvalue(L, -1);
    SetRegistry(L, ValueMetatableSlot(kind));
}

void ClassBinder::MakeMetatable(lua_State* L, const ClassInfo& type) {
    PushSealedMetatable(L, type, InstanceToString);
    // Vectors and their like hold nothing, and the collector is quicker without a finaliser.
    if (!type.isSmall) {
        lua_pushcfunction(L, Finalise);
        lua_setfield(L, -2, "__gc");
    }
    for (const Member* member : type.Members(Scripted)) {
        if (!member->name.starts_with("__")) continue;
        PushMember(L, type, member->name);
        lua_setfield(L, -2, std::string(member->name).c_str());
    }
}

bool ClassBinder::PushMember(lua_State* L, const ClassInfo& type, std::string_view name) {
    if (const Member* field = type.FindField(name, Scripted)) {
        PushAddress(L, field);
        return true;
    }
    Overloads found(type, name, Member::Role::Method);
    if (found.members.empty()) return false;
    const Overloads& methods = overloads.emplace_back(std::move(found));
    lua_CFunction call = methods.members.front()->callWithStack ? CallStackFunction : CallOnStackOf(methods);
    PushAddress(L, &methods);
    lua_pushcclosure(L, call ? call : CallMethods, 1);
    return true;
}

} // namespace vorpel
