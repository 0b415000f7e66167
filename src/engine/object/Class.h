#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Thunks.h"

namespace vorpel {

/// Says more of a member that has been described. It stays good while the class is being described further.
class MemberOptions {
public:
    MemberOptions(ClassInfo& info, size_t index) : info(info), index(index) {}

    /// The values of the last parameters when a script leaves them out.
    template <class... Values>
    MemberOptions& Defaults(Values&&... values) {
        Described().defaults = {ToValue(std::forward<Values>(values))...};
        return *this;
    }

    /// One line for the script reference: what the member is or does, and what its arguments mean.
    MemberOptions& Doc(std::string_view summary);
    /// The same, after the parameters' names: `Doc("state, speed", "Plays `state` at `speed` times its pace.")`.
    MemberOptions& Doc(std::string_view parameters, std::string_view summary);

    // For the inspector.
    MemberOptions& Header(std::string_view text);
    MemberOptions& Label(std::string_view text);
    MemberOptions& Range(float lowest, float highest);
    MemberOptions& Hidden();

private:
    // By its place, since the list of members grows as more are described.
    Member& Described() { return info.members[index]; }

    ClassInfo& info;
    size_t index;
};

/// What every `Class<T>` shares.
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info(info) {}

    /// In place of the native name.
    void Name(std::string name) { info.name = std::move(name); }

    /// One line for the script reference: what the class is for.
    void Doc(std::string_view summary) { info.summary = summary; }

    /// Neither scripts nor templates can make one. Derived classes can be made.
    void Abstract() { info.newObject = nullptr; }

    /// The steps of this component, and of those derived from it, also run outside play mode.
    void RunsInEditMode() { info.runsInEditMode = true; }

    /// Adding this component first adds an `Other`, unless the object has one.
    template <class Other>
    void Requires() {
        info.requirements.push_back(ClassOf<Other>);
    }

    template <class T>
    MemberOptions Constant(std::string_view name, const T& value) {
        MemberOptions options = AddField(name, Readable, true, &ConvertOf<T>::type, nullptr, nullptr);
        info.members.back().constant = ToValue(value);
        return options;
    }

    /// A static function that works on the Lua stack itself.
    MemberOptions StackFunction(std::string_view name, int (*function)(lua_State*));

protected:
    MemberOptions AddField(std::string_view name, unsigned access, bool isStatic, const TypeInfo* type,
                           Value (*get)(void*), void (*set)(void*, const Value&));

    template <class Get, class Set>
    MemberOptions CrossingOnStack(MemberOptions options) {
        if constexpr (!std::is_void_v<Get>) {
            if constexpr (Get::getsOnStack) info.members.back().getOnStack = Get::GetOnStack;
        }
        if constexpr (!std::is_void_v<Set>) {
            if constexpr (Set::setsOnStack) info.members.back().setOnStack = Set::SetOnStack;
        }
        return options;
    }

    template <class Call>
    MemberOptions AddMethod(std::string_view name, unsigned access, bool isStatic,
                            Member::Role role = Member::Role::Method) {
        MemberOptions options = AddMethod(name, access, isStatic, role, Call::result, Call::parameters, Call::Run);
        if constexpr (Call::isOnStack) {
            Member& added = info.members.back();
            // A constructor skips the class table, which comes first.
            if (role == Member::Role::Constructor) {
                added.callOnStack = Call::template RunOnStack<1>;
            } else {
                added.callOnStack = Call::template RunOnStack<0>;
            }
        }
        return options;
    }

private:
    MemberOptions AddMethod(std::string_view name, unsigned access, bool isStatic, Member::Role role,
                            const TypeInfo* result, std::span<const TypeInfo* const> parameters,
                            Value (*call)(void*, const Argument*));

    ClassInfo& info;
};

/// The one description of a class. It feeds the Lua binding, template loading, cloning, the inspector and the script
/// reference. Methods of one name are overloads, tried in the order described.
template <class T, class Base>
class Class : public ClassBuilder {
public:
    using ClassBuilder::ClassBuilder;

    /// A data member, or a `Static`.
    template <auto pointer>
    MemberOptions Field(std::string_view name, unsigned access = Scripted) {
        using Data = thunks::Data<pointer, T>;
        return CrossingOnStack<Data, Data>(AddField(name, access, !std::is_member_pointer_v<decltype(pointer)>,
                                                    &Data::Type::type, Data::Get, Data::Set));
    }

    /// A getter and a setter, both methods or both static. Either may be `nullptr`.
    template <auto getter, auto setter = nullptr>
    MemberOptions Property(std::string_view name, unsigned access = Scripted) {
        constexpr bool isStatic =
            !std::is_member_pointer_v<decltype(getter)> && !std::is_member_pointer_v<decltype(setter)>;
        if constexpr (std::is_null_pointer_v<decltype(setter)>) {
            using Get = thunks::CallOf<getter, T>;
            return CrossingOnStack<Get, void>(AddField(name, access, isStatic, Get::result, Get::Get, nullptr));
        } else if constexpr (std::is_null_pointer_v<decltype(getter)>) {
            using Set = thunks::CallOf<setter, T>;
            return CrossingOnStack<void, Set>(
                AddField(name, access & ~Readable, isStatic, Set::parameters[0], nullptr, Set::Set));
        } else {
            using Get = thunks::CallOf<getter, T>;
            using Set = thunks::CallOf<setter, T>;
            return CrossingOnStack<Get, Set>(AddField(name, access, isStatic, Set::parameters[0], Get::Get, Set::Set));
        }
    }

    /// The same from lambdas without captures, which take the instance first unless the property is static.
    template <class Getter>
    MemberOptions Property(std::string_view name, Getter) {
        using Get = LambdaCall<Getter, std::is_invocable_v<Getter>>;
        return CrossingOnStack<Get, void>(
            AddField(name, Readable, std::is_invocable_v<Getter>, Get::result, Get::Get, nullptr));
    }

    template <class Getter, class Setter>
    MemberOptions Property(std::string_view name, Getter, Setter, unsigned access = Scripted) {
        constexpr bool isStatic = std::is_invocable_v<Getter>;
        using Get = LambdaCall<Getter, isStatic>;
        using Set = LambdaCall<Setter, isStatic>;
        return CrossingOnStack<Get, Set>(AddField(name, access, isStatic, Set::parameters[0], Get::Get, Set::Set));
    }

    /// A method, or a static function.
    template <auto function>
    MemberOptions Method(std::string_view name, unsigned access = Scripted) {
        return AddMethod<thunks::CallOf<function, T>>(name, access, !std::is_member_pointer_v<decltype(function)>);
    }

    /// A lambda without captures that takes the instance first.
    template <class Lambda>
    MemberOptions Method(std::string_view name, Lambda, unsigned access = Scripted) {
        return AddMethod<thunks::InstanceLambda<Lambda, T>>(name, access, false);
    }

    template <class Lambda>
    MemberOptions StaticMethod(std::string_view name, Lambda) {
        return AddMethod<thunks::StaticLambda<Lambda>>(name, Scripted, true);
    }

    /// What a script's call of the class runs: a native constructor, or a lambda that gives the new instance.
    template <class... Args>
    MemberOptions Constructor() {
        return Constructor([](Args... args) {
            if constexpr (std::derived_from<T, Object>) {
                return Make<T>(std::forward<Args>(args)...);
            } else if constexpr (std::derived_from<T, Record>) {
                return std::make_shared<T>(std::forward<Args>(args)...);
            } else {
                return T{std::forward<Args>(args)...};
            }
        });
    }

    template <class Lambda>
    MemberOptions Constructor(Lambda) {
        return AddMethod<thunks::StaticLambda<Lambda>>("new", Scripted, true, Member::Role::Constructor);
    }

private:
    template <class Lambda, bool isStatic>
    static auto PickLambdaCall() {
        if constexpr (isStatic) {
            return thunks::StaticLambda<Lambda>();
        } else {
            return thunks::InstanceLambda<Lambda, T>();
        }
    }

    template <class Lambda, bool isStatic>
    using LambdaCall = decltype(PickLambdaCall<Lambda, isStatic>());
};

namespace thunks {

template <class T>
void FillTraits(ClassInfo& info) {
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.newObject = []() -> Object* { return new T; };
    } else if constexpr (std::derived_from<T, Record> && std::is_default_constructible_v<T>) {
        info.newRecord = []() -> std::shared_ptr<Record> { return std::make_shared<T>(); };
    }
    info.isSmall = Small<T>;
    if constexpr (requires { T::template StepsOf<T>(); }) info.steps = T::template StepsOf<T>();
}

/// A class without a `Describe` of its own is one more level below the nearest that has one.
template <class T, class Described, class Base>
const ClassInfo* Build(void (*describe)(Class<Described, Base>&)) {
    using Parent = std::conditional_t<std::same_as<T, Described>, Base, Described>;
    const ClassInfo* parent = nullptr;
    if constexpr (!std::is_void_v<Parent>) {
        static_assert(std::is_base_of_v<Parent, T>);
        parent = &ClassOf<Parent>();
    }
    static_assert(!Instance<T> || !std::is_void_v<Parent> || std::same_as<T, Object> || std::same_as<T, Record>,
                  "Name the base class in Describe");
    // Never released: an object may ask for its class until the process is gone.
    auto* info = new ClassInfo(typeid(T), parent);
    FillTraits<T>(*info);
    if constexpr (std::same_as<T, Described>) {
        Class<T, Base> description(*info);
        describe(description);
    }
    return info;
}

} // namespace thunks

/// A class has a static `Describe`. For an enumeration, or a type that cannot have one, it is a free function.
template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo* const info = [] {
        if constexpr (requires { &T::Describe; }) {
            return thunks::Build<T>(&T::Describe);
        } else {
            return thunks::Build<T>(+[](Class<T>& c) { Describe(c); });
        }
    }();
    return *info;
}

} // namespace vorpel

#define VORPEL_JOIN_NOW(a, b) a##b
#define VORPEL_JOIN(a, b) VORPEL_JOIN_NOW(a, b)
#define VORPEL_REGISTER_IN(T, listing)                                        \
    [[maybe_unused]] static const bool VORPEL_JOIN(registered, __COUNTER__) = \
        ::vorpel::ClassInfo::Register(typeid(T), ::vorpel::ClassOf<T>, ::vorpel::Listing::listing)

/// Makes a class known by its name, to templates and to the program's list of script classes.
#define VORPEL_REGISTER(T) VORPEL_REGISTER_IN(T, Program)

/// The same for a class of the engine layer, or of its UI toolkit, that scripts find in the table `Engine`.
#define VORPEL_REGISTER_ENGINE(T) VORPEL_REGISTER_IN(T, Engine)
#define VORPEL_REGISTER_TOOLKIT(T) VORPEL_REGISTER_IN(T, Toolkit)
