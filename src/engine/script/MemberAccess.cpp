#include "engine/script/MemberAccess.h"

#include "engine/object/Callback.h"
#include "engine/object/Thunks.h"
#include "engine/script/Stack.h"

namespace vorpel {
namespace {

constexpr int assignedValue = 3;

/// The arguments of one call. Only those that are used are ever made.
class Arguments {
public:
    Arguments() {}
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() { std::destroy_n(values, count); }

    template <class... Args>
    Value& Add(Args&&... args) {
        return *new (&values[count++]) Value(std::forward<Args>(args)...);
    }

    const Value* Data() const { return values; }

private:
    union {
        Value values[thunks::mostParameters];
    };
    size_t count = 0;
};

/// Runs the body of a member for a script, whose errors name the class that the script used.
template <class Body>
int AsMemberOf(lua_State* L, const ClassInfo& type, const Member& member, Body&& body) {
    std::string message;
    try {
        return body();
    } catch (const std::exception& failure) {
        message = fmt::format("{}.{}: {}", type.name, member.name, failure.what());
    }
    RaiseError(L, message);
}

/// Null unless the first argument is a living instance of the member's class.
void* SelfFor(lua_State* L, const Member& member) {
    Box* box = BoxAt(L, 1);
    if (!box) return nullptr;
    const ClassInfo* actual = box->value.InstanceClass();
    return (actual ? actual : box->shownAs)->Is(*member.owner) ? box->value.Self() : nullptr;
}

void* SelfOf(const Member& field, Box* box) {
    if (field.isStatic) return nullptr;
    if (!box) throw Error("it belongs to an instance, not to the class");
    void* self = box->value.Self();
    if (self) return self;
    // A class may have its own words for this.
    const auto wording = std::ranges::find(field.owner->members, "destroyedMessage", &Member::name);
    throw Error(wording != field.owner->members.end() ? wording->Read(nullptr).GetText()
                                                      : "the object has been destroyed");
}

/// Numbers are most of what crosses, so they take a short cut both ways.
bool ReadPlainNumber(lua_State* L, int index, const TypeInfo& type, double& number) {
    if (type.kind != Kind::Number || lua_type(L, index) != LUA_TNUMBER) return false;
    number = lua_tonumber(L, index);
    return std::isfinite(number);
}

int Return(lua_State* L, const Value& result, const TypeInfo& type) {
    if (result.GetKind() != Kind::Number) return PushResult(L, result, type);
    lua_pushnumber(L, result.GetNumber());
    return 1;
}

int FirstArgument(const Member& method) {
    return method.isStatic ? 1 : 2;
}

/// Gives the position of the first argument that does not fit, or none.
std::optional<size_t> ReadArguments(lua_State* L, const Member& method, Match match, Arguments& arguments) {
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const int index = FirstArgument(method) + static_cast<int>(i);
        const TypeInfo& type = *method.parameters[i];
        if (double number = 0; match == Match::Loose && ReadPlainNumber(L, index, type, number)) {
            arguments.Add(number);
        } else if (const Value* fallback = method.DefaultOf(i); fallback && lua_isnoneornil(L, index)) {
            arguments.Add(*fallback);
        } else if (!TryRead(L, index, type, match, arguments.Add())) {
            return i;
        }
    }
    return std::nullopt;
}

[[noreturn]] void ThrowWrongSelf(lua_State* L, const Member& method) {
    Box* box = BoxAt(L, 1);
    if (box && !box->value.Self()) throw Error("the object has been destroyed");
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
    if (!method.isStatic && !(self = SelfFor(L, method))) ThrowWrongSelf(L, method);
    Arguments arguments;
    if (const auto misfit = ReadArguments(L, method, Match::Loose, arguments)) ThrowWrongArgument(L, method, *misfit);
    return Return(L, method.call(self, arguments.Data()), *method.type);
}

int CallBestOf(lua_State* L, const Overloads& overloads) {
    int count = lua_gettop(L);
    while (count > 0 && lua_isnil(L, count)) --count;

    for (const Match match : {Match::Exact, Match::Loose}) {
        for (const Member* method : overloads.members) {
            if (count >= FirstArgument(*method) + static_cast<int>(method->parameters.size())) continue;
            void* self = method->isStatic ? nullptr : SelfFor(L, *method);
            Arguments arguments;
            if ((!method->isStatic && !self) || ReadArguments(L, *method, match, arguments)) continue;
            return Return(L, method->call(self, arguments.Data()), *method->type);
        }
    }

    std::string given;
    for (int index = 1; index <= count; ++index) given += (index > 1 ? ", " : "") + KindAt(L, index);
    throw Error("no form takes ({})", given);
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

int CallWithStack(lua_State* L, const Overloads& overloads) {
    const Member& function = *overloads.members.front();
    return AsMemberOf(L, *overloads.type, function, [&] { return function.callWithStack(L); });
}

int ReadField(lua_State* L, const Member& field, Box* box) {
    return AsMemberOf(L, box ? *box->shownAs : *field.owner, field, [&] {
        if (!(field.access & Readable)) throw Error("it cannot be read");
        return Return(L, field.Read(SelfOf(field, box)), *field.type);
    });
}

int WriteField(lua_State* L, const Member& field, Box* box) {
    return AsMemberOf(L, box ? *box->shownAs : *field.owner, field, [&] {
        if (!(field.access & Writable)) throw Error("it cannot be assigned");
        void* self = SelfOf(field, box);
        if (double number = 0; ReadPlainNumber(L, assignedValue, *field.type, number)) {
            field.set(self, number);
            return 0;
        }
        const Value value = Read(L, assignedValue, *field.type);
        const bool isEdit = field.type->kind == Kind::Callback && lua_istable(L, assignedValue);
        field.set(self, isEdit ? EditedCallback(L, field, self, value) : value);
        return 0;
    });
}

} // namespace vorpel
