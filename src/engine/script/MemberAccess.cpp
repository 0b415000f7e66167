#include "engine/script/MemberAccess.h"

#include "engine/object/Callback.h"
#include "engine/object/Thunks.h"
#include "engine/script/ClassBinder.h"
#include "engine/script/LuaState.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

using thunks::assignedValue;

/// The arguments of one call, and the values made for those that are neither plain nor held by a box. Neither array is
/// touched beyond what the call uses.
class Arguments {
public:
    Arguments() {}
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() { std::destroy_n(values, count); }

    Value& Make() { return *new (&values[count++]) Value(); }

    void Set(size_t position, const Argument& argument) { new (&arguments[position]) Argument(argument); }
    const Argument* Data() const { return arguments; }

private:
    union {
        Argument arguments[thunks::mostParameters];
    };
    union {
        Value values[thunks::mostParameters];
    };
    size_t count = 0;
};

[[noreturn, gnu::cold]] void RaiseMemberError(lua_State* L, const ClassInfo& type, const Member& member,
                                              const char* message) {
    RaiseError(L, fmt::format("{}.{}: {}", type.name, member.name, message));
}

/// Runs the body of a member for a script, whose errors name the class that the script used.
template <class Body>
auto AsMemberOf(lua_State* L, const ClassInfo& type, const Member& member, Body&& body) -> decltype(body()) {
    std::unique_ptr<std::string> message;
    try {
        return body();
    } catch (const std::exception& failure) {
        message = std::make_unique<std::string>(failure.what());
    }
    // Raised outside the handler: the script's error unwinds through here, past the exception's own frames.
    RaiseMemberError(L, type, member, message->c_str());
}

/// Null unless the argument at `index` is a living instance of `type`.
void* InstanceAt(lua_State* L, int index, const ClassInfo& type) {
    Box* box = BoxAt(L, index);
    if (!box) return nullptr;
    // Objects, what methods are called on most, ask their kind once.
    if (box->value.GetKind() == Kind::Object) {
        auto* object = static_cast<Object*>(box->value.Self());
        return object && object->Type().Is(type) ? object : nullptr;
    }
    const ClassInfo* actual = box->value.InstanceClass();
    return (actual ? actual : box->shownAs)->Is(type) ? box->value.Self() : nullptr;
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowWithoutSelf(const Member& field, const Box* box) {
    if (!box) throw Error("it belongs to an instance, not to the class");
    // A class may have its own words for this.
    const auto wording = std::ranges::find(field.owner->members, "destroyedMessage", &Member::name);
    throw Error(wording != field.owner->members.end() ? wording->Read(nullptr).GetText()
                                                      : "the object has been destroyed");
}

void* SelfOf(const Member& field, Box* box) {
    if (field.isStatic) return nullptr;
    void* self = box ? box->value.Self() : nullptr;
    if (!self) ThrowWithoutSelf(field, box);
    return self;
}

int FirstArgument(const Member& method) {
    return method.isStatic ? 1 : 2;
}

/// Fills the argument for a parameter that is not a plain number. Flags, texts and the values in boxes go straight to
/// the parameter; only the rest are read into values. False when the argument does not fit.
bool ReadArgument(lua_State* L, const Member& method, size_t position, Match match, Arguments& arguments) {
    const int index = FirstArgument(method) + static_cast<int>(position);
    const TypeInfo& type = *method.parameters[position];
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            if (bool flag = false; type.kind == Kind::Bool && FlagAt(L, index, flag)) {
                arguments.Set(position, Argument(flag));
                return true;
            }
            break;
        case LUA_TSTRING:
            if (std::string_view text; type.kind == Kind::Text && TextViewAt(L, index, text)) {
                arguments.Set(position, Argument(text));
                return true;
            }
            break;
        case LUA_TNONE:
        case LUA_TNIL:
            if (const Value* fallback = method.DefaultOf(position)) {
                arguments.Set(position, Argument::Of(*fallback, type));
                return true;
            }
            arguments.Set(position, Argument());
            return type.mayBeNone;
        case LUA_TUSERDATA:
            if (const Box* box = BoxAt(L, index); box && Holds(box->value, type)) {
                arguments.Set(position, Argument(box->value));
                return true;
            }
            break;
        default: break;
    }
    Value& made = arguments.Make();
    if (!TryRead(L, index, type, match, made)) return false;
    arguments.Set(position, Argument::Of(made, type));
    return true;
}

int Return(lua_State* L, const Value& result, const TypeInfo& type) {
    if (result.GetKind() != Kind::Number) return PushResult(L, result, type);
    lua_pushnumber(L, result.GetNumber());
    return 1;
}

/// Gives the position of the first argument that does not fit, or none. Numbers, most of what crosses, take no detour.
std::optional<size_t> ReadArguments(lua_State* L, const Member& method, Match match, Arguments& arguments) {
    const int first = FirstArgument(method);
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const TypeInfo& type = *method.parameters[i];
        const int index = first + static_cast<int>(i);
        if (type.kind == Kind::Number && lua_type(L, index) == LUA_TNUMBER) {
            const double number = lua_tonumber(L, index);
            if (!Accepts(type.precision, number, match)) return i;
            arguments.Set(i, Argument(number));
        } else if (!ReadArgument(L, method, i, match, arguments)) {
            return i;
        }
    }
    return std::nullopt;
}

int CountOfArguments(lua_State* L) {
    int count = lua_gettop(L);
    while (count > 0 && lua_isnil(L, count)) --count;
    return count;
}

/// Whether `unit.Hit(2)` was written for `unit:Hit(2)`: no argument came at all, or what came first cannot be meant
/// as an instance and all that came fits the parameters. A nil, a table or a userdata first may be a wrong instance,
/// and a call with more arguments than parameters may be one with its instance, so those get no hint.
bool IsCallWithoutColon(lua_State* L, const Member& method) {
    if (method.isStatic) return false;
    if (lua_gettop(L) == 0) return true;
    const int first = lua_type(L, 1);
    const bool isNoInstance =
        first == LUA_TNUMBER || first == LUA_TSTRING || first == LUA_TBOOLEAN || first == LUA_TFUNCTION;
    if (!isNoInstance || CountOfArguments(L) > static_cast<int>(method.parameters.size())) return false;
    lua_pushnil(L);
    lua_insert(L, 1);
    Arguments arguments;
    const bool isFit = !ReadArguments(L, method, Match::Loose, arguments);
    lua_remove(L, 1);
    return isFit;
}

[[noreturn]] void ThrowCallWithoutColon(const Member& method) {
    std::string instance = method.owner->name.substr(method.owner->name.rfind('.') + 1);
    instance[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(instance[0])));
    throw Error("call it with a colon, {}:{}(...)", instance, method.name);
}

[[noreturn]] void ThrowWrongSelf(lua_State* L, const Member& method) {
    Box* box = BoxAt(L, 1);
    if (box && !box->value.Self()) throw Error("the object has been destroyed");
    if (IsCallWithoutColon(L, method)) ThrowCallWithoutColon(method);
    throw Error("expected to be called on a {}, got {}", method.owner->name, KindAt(L, 1));
}

[[noreturn]] void ThrowWrongArgument(lua_State* L, const Member& method, size_t position) {
    const TypeInfo& type = *method.parameters[position];
    if (type.kind == Kind::Callback) throw Error("argument {}: expect valid Delegate", position + 1);
    throw Error("argument {}: expected {}, got {}", position + 1, type.Name(),
                KindAt(L, FirstArgument(method) + static_cast<int>(position)));
}

/// As is the custom in Lua, it ignores further arguments.
int CallOnly(lua_State* L, const Member& method) {
    void* self = nullptr;
    if (!method.isStatic && !(self = InstanceAt(L, 1, *method.owner))) ThrowWrongSelf(L, method);
    Arguments arguments;
    if (const auto misfit = ReadArguments(L, method, Match::Loose, arguments)) ThrowWrongArgument(L, method, *misfit);
    return Return(L, method.call(self, arguments.Data()), *method.type);
}

int CallBestOf(lua_State* L, const Overloads& overloads) {
    const int count = CountOfArguments(L);

    for (const Match match : {Match::Exact, Match::Loose}) {
        for (const Member* method : overloads.members) {
            if (count >= FirstArgument(*method) + static_cast<int>(method->parameters.size())) continue;
            void* self = method->isStatic ? nullptr : InstanceAt(L, 1, *method->owner);
            Arguments arguments;
            if ((!method->isStatic && !self) || ReadArguments(L, *method, match, arguments)) continue;
            return Return(L, method->call(self, arguments.Data()), *method->type);
        }
    }

    // A call that one form would take with a colon is that, unless a static form may have been meant.
    const auto isStatic = [](const Member* method) { return method->isStatic; };
    if (std::ranges::none_of(overloads.members, isStatic)) {
        for (const Member* method : overloads.members) {
            if (IsCallWithoutColon(L, *method)) ThrowCallWithoutColon(*method);
        }
    }
    std::string given;
    for (int index = 1; index <= count; ++index) given += (index > 1 ? ", " : "") + KindAt(L, index);
    throw Error("no form takes ({})", given);
}

const Overloads& OverloadsOfCall(lua_State* L) {
    return *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int CallGenerally(lua_State* L) {
    const Overloads& overloads = OverloadsOfCall(L);
    // A constructor is called with the class table first.
    if (overloads.members.front()->role == Member::Role::Constructor) lua_remove(L, 1);
    return CallOverloads(L, overloads);
}

void PushClass(lua_State* L, const ClassInfo& type) {
    LuaState::Of(L).Binder().PushClass(L, type);
}

[[noreturn]] void RaiseFailure(lua_State* L, const char* message) {
    const Overloads& overloads = OverloadsOfCall(L);
    RaiseMemberError(L, *overloads.type, *overloads.members.front(), message);
}

/// A table of "+=" and a function adds it, and one of anything else and a function removes it.
Value EditedCallback(lua_State* L, const Member& field, void* self, const Value& operand) {
    const Value current = field.Read(self);
    CallbackList callback = current.IsNone() ? CallbackList() : current.GetCallback();
    lua_rawgeti(L, assignedValue, 1);
    if (TextAt(L, -1) == "+=") {
        callback.Add(operand.GetCallback());
    } else {
        callback.Remove(operand.GetCallback());
    }
    return Value(callback);
}

} // namespace

Overloads::Overloads(const ClassInfo& type, std::string_view name, Member::Role role) : type(&type) {
    for (const ClassInfo* info = &type; info; info = role == Member::Role::Method ? info->Base() : nullptr) {
        for (const Member& member : info->members) {
            if (member.role == role && member.access & Scripted && member.name == name) members.push_back(&member);
        }
    }
}

int CallOverloads(lua_State* L, const Overloads& overloads) {
    const Member& first = *overloads.members.front();
    return AsMemberOf(L, *overloads.type, first,
                      [&] { return overloads.members.size() == 1 ? CallOnly(L, first) : CallBestOf(L, overloads); });
}

lua_CFunction CallOnStackOf(const Overloads& overloads) {
    // Lua's own functions go in as they are, so that a number costs what it costs Lua's own library.
    static const bool isReady = (stackSteps = {.number = lua_tonumber,
                                               .isNumber = lua_isnumber,
                                               .pushNumber = lua_pushnumber,
                                               .flag = FlagAt,
                                               .pushFlag = lua_pushboolean,
                                               .text = TextViewAt,
                                               .pushText = lua_pushlstring,
                                               .instance = InstanceAt,
                                               .pushObject = PushObject,
                                               .classAt = ClassBinder::ClassAt,
                                               .pushClass = PushClass,
                                               .small = SmallAt,
                                               .pushSmall = PushSmall,
                                               .isNil = NilAt,
                                               .pushNil = lua_pushnil,
                                               .callGenerally = CallGenerally,
                                               .raise = RaiseFailure},
                                 true);
    if (overloads.members.empty()) return nullptr;
    const Member& method = *overloads.members.front();
    return isReady && overloads.members.size() == 1 ? method.callOnStack : nullptr;
}

int CallWithStack(lua_State* L, const Overloads& overloads) {
    const Member& function = *overloads.members.front();
    return AsMemberOf(L, *overloads.type, function, [&] { return function.callWithStack(L); });
}

int ReadField(lua_State* L, const Member& field, Box* box) {
    return AsMemberOf(L, box ? *box->shownAs : *field.owner, field, [&] {
        if (!(field.access & Readable)) throw Error("it cannot be read");
        void* self = SelfOf(field, box);
        return field.getOnStack ? field.getOnStack(L, self) : Return(L, field.Read(self), *field.type);
    });
}

int WriteField(lua_State* L, const Member& field, Box* box) {
    return AsMemberOf(L, box ? *box->shownAs : *field.owner, field, [&] {
        if (!(field.access & Writable)) throw Error("it cannot be assigned");
        void* self = SelfOf(field, box);
        if (field.setOnStack && field.setOnStack(L, self)) return 0;
        const Value value = Read(L, assignedValue, *field.type);
        const bool isEdit = field.type->kind == Kind::Callback && lua_istable(L, assignedValue);
        field.set(self, isEdit ? EditedCallback(L, field, self, value) : value);
        return 0;
    });
}

} // namespace vorpel
