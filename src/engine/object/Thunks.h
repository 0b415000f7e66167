#pragma once

#include <array>
#include <cmath>
#include <memory>

#include "engine/base/Static.h"
#include "engine/object/Convert.h"
#include "engine/object/StackSteps.h"

// The small functions through which a `Member` reaches native code. Only Class.h uses them.

namespace vorpel::thunks {

/// The most parameters that a described function may have.
constexpr size_t mostParameters = 12;

/// Where an assignment's value is on the stack: after the instance and the name.
constexpr int assignedValue = 3;

template <class R, class... Args>
struct Signature {
    static_assert(sizeof...(Args) <= mostParameters);
};

template <class R, class... Args>
Signature<R, Args...> SignatureOf(R (*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...));
template <class R, class C, class... Args>
Signature<R, Args...> SignatureOf(R (C::*)(Args...) const);

template <class R, class First, class... Rest>
Signature<R, Rest...> WithoutSelf(Signature<R, First, Rest...>);

/// A function or method as a type, which is what a lambda without captures is already.
template <auto function>
struct Fixed {
    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return std::invoke(function, std::forward<Args>(args)...);
    }
};

/// A parameter or result that crosses as a plain number.
template <class T>
concept Numeric = std::is_arithmetic_v<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool>;

/// How a parameter or result of type `T` crosses straight between the script stack and native code, for the kinds
/// that can: `Read` fills a `Held` from the argument at an index, or gives false for whatever is not plainly of its
/// kind; `As` gives the parameter from that, and `Push` pushes a result. Always inlined, since with the stack's own
/// steps they are the whole call.
template <class T>
struct OnStack;

template <class T>
using OnStackOf = OnStack<std::remove_cvref_t<T>>;

template <class T>
concept ReadOnStack = requires(lua_State* L, typename OnStackOf<T>::Held& held) { OnStackOf<T>::Read(L, 1, held); };

template <class T>
concept PushedOnStack = requires(lua_State* L, T&& result) { OnStackOf<T>::Push(L, std::forward<T>(result)); };

template <Numeric T>
struct OnStack<T> {
    using Held = double;

    /// As Lua's own functions read numbers: numbers in text count.
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, double& number) {
        number = stackSteps.number(L, index);
        return (number != 0 || stackSteps.isNumber(L, index)) &&
               Accepts(Convert<T>::type.precision, number, Match::Loose);
    }

    static T As(double number) {
        if constexpr (std::integral<T>) {
            return Convert<T>::FromNumber(number);
        } else {
            return static_cast<T>(number);
        }
    }

    static void Push(lua_State* L, T number) { stackSteps.pushNumber(L, static_cast<double>(number)); }
};

template <class T>
    requires std::is_enum_v<T>
struct OnStack<T> {
    using Whole = OnStack<std::underlying_type_t<T>>;
    using Held = double;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, double& number) {
        return Whole::Read(L, index, number);
    }
    static T As(double number) { return static_cast<T>(Whole::As(number)); }
    static void Push(lua_State* L, T constant) { Whole::Push(L, static_cast<std::underlying_type_t<T>>(constant)); }
};

template <>
struct OnStack<bool> {
    using Held = bool;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, bool& flag) {
        return stackSteps.flag(L, index, flag);
    }
    static bool As(bool flag) { return flag; }
    static void Push(lua_State* L, bool flag) { stackSteps.pushFlag(L, flag); }
};

/// A `std::string_view` parameter sees the script's own text, without a copy.
template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct OnStack<T> {
    using Held = std::string_view;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, std::string_view& text) {
        return stackSteps.text(L, index, text);
    }
    static T As(std::string_view text) { return T(text); }
    static void Push(lua_State* L, std::string_view text) { stackSteps.pushText(L, text.data(), text.size()); }
};

/// An object or record by reference must be there.
template <Instance T>
struct OnStack<T> {
    using Held = void*;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, void*& self) {
        return (self = stackSteps.instance(L, index, ClassOf<T>())) != nullptr;
    }
    static T& As(void* self) { return *SelfAs<T>(self); }
    static void Push(lua_State* L, const T& object)
        requires std::derived_from<T, Object>
    {
        stackSteps.pushObject(L, const_cast<T*>(&object));
    }
};

/// By pointer or `Ref` it may be nil.
template <class T>
struct NullableInstance {
    using Plain = std::remove_const_t<T>;
    using Held = void*;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, void*& self) {
        self = nullptr;
        return stackSteps.isNil(L, index) || (self = stackSteps.instance(L, index, ClassOf<Plain>())) != nullptr;
    }
    static T* As(void* self) { return SelfAs<Plain>(self); }
    static void Push(lua_State* L, T* object)
        requires std::derived_from<T, Object>
    {
        stackSteps.pushObject(L, const_cast<Plain*>(object));
    }
};

template <Instance T>
struct OnStack<T*> : NullableInstance<T> {};

template <class T>
struct OnStack<Ref<T>> : NullableInstance<T> {
    static Ref<T> As(void* self) { return SelfAs<T>(self); }
    static void Push(lua_State* L, const Ref<T>& object) { stackSteps.pushObject(L, object.Get()); }
};

template <>
struct OnStack<ClassInfo> {
    using Held = const ClassInfo*;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, const ClassInfo*& type) {
        return (type = stackSteps.classAt(L, index)) != nullptr;
    }
    static const ClassInfo& As(const ClassInfo* type) { return *type; }
    static void Push(lua_State* L, const ClassInfo& type) { stackSteps.pushClass(L, type); }
};

/// A vector, colour, rectangle or quaternion of the very kind; one that stands in for it goes the general way.
template <Small T>
struct OnStack<T> {
    using Held = const void*;
    [[gnu::always_inline]] static bool Read(lua_State* L, int index, const void*& small) {
        return (small = stackSteps.small(L, index, smallKind<T>)) != nullptr;
    }
    static const T& As(const void* small) { return *static_cast<const T*>(small); }
    static void Push(lua_State* L, const T& small) { stackSteps.pushSmall(L, Value(small)); }
};

/// Calls `Function`, on a `Self` unless that is void.
template <class Function, class Self, class Signature>
struct Call;

template <class Function, class Self, class R, class... Args>
struct Call<Function, Self, Signature<R, Args...>> {
    static constexpr const TypeInfo* result = &ConvertOf<R>::type;
    static constexpr std::array<const TypeInfo*, sizeof...(Args)> parameters{&ConvertOf<Args>::type...};

    static Value Run(void* self, const Argument* arguments) {
        if constexpr (std::is_void_v<R>) {
            Apply(self, arguments, std::index_sequence_for<Args...>());
            return {};
        } else {
            return ConvertOf<R>::To(Apply(self, arguments, std::index_sequence_for<Args...>()));
        }
    }

    /// A function whose parameters and result all cross straight is also called straight from the script stack, with
    /// no `Value` between.
    static constexpr bool isOnStack = (ReadOnStack<Args> && ...) && (std::is_void_v<R> || PushedOnStack<R>);

    /// Whatever it does not expect, such as a missing argument, one of another kind or a number that does not suit,
    /// goes the general way, so that it answers as that does. A constructor's arguments come after the class table
    /// that the script called, which it skips.
    template <int skipped>
    static int RunOnStack(lua_State* L) {
        return RunFromStack<skipped>(L, std::index_sequence_for<Args...>());
    }

    static Value Get(void* self) { return Run(self, nullptr); }
    static void Set(void* self, const Value& value) {
        const Argument argument = Argument::Of(value, *parameters[0]);
        Run(self, &argument);
    }

    static constexpr bool getsOnStack = sizeof...(Args) == 0 && PushedOnStack<R>;
    static constexpr bool setsOnStack = sizeof...(Args) == 1 && (ReadOnStack<Args> && ...);

    /// A getter's result pushed straight, where its type crosses so.
    static int GetOnStack(lua_State* L, void* self)
        requires getsOnStack
    {
        OnStackOf<R>::Push(L, Apply(self, nullptr, std::index_sequence<>()));
        return 1;
    }

    /// A setter's value read straight from the stack, where its type crosses so. False for a value that only the
    /// general way reads.
    static bool SetOnStack(lua_State* L, void* self)
        requires setsOnStack
    {
        using Parameter = OnStackOf<std::tuple_element_t<0, std::tuple<Args...>>>;
        typename Parameter::Held held;
        if (!Parameter::Read(L, assignedValue, held)) return false;
        if constexpr (std::is_void_v<Self>) {
            Function{}(Parameter::As(held));
        } else {
            Function{}(*SelfAs<Self>(self), Parameter::As(held));
        }
        return true;
    }

    template <int skipped, size_t... I>
    static int RunFromStack(lua_State* L, std::index_sequence<I...>) {
        void* self = nullptr;
        if constexpr (!std::is_void_v<Self>) {
            if (!(self = stackSteps.instance(L, 1, ClassOf<Self>()))) return stackSteps.callGenerally(L);
        }
        constexpr int first = (std::is_void_v<Self> ? 1 : 2) + skipped;
        [[maybe_unused]] std::tuple<typename OnStackOf<Args>::Held...> held;
        if (!(OnStackOf<Args>::Read(L, first + static_cast<int>(I), std::get<I>(held)) && ...)) {
            return stackSteps.callGenerally(L);
        }
        // Made only for a failure, so that the call itself costs next to nothing here.
        std::unique_ptr<std::string> message;
        try {
            const auto call = [&]() -> decltype(auto) {
                if constexpr (std::is_void_v<Self>) {
                    return Function{}(OnStackOf<Args>::As(std::get<I>(held))...);
                } else {
                    return Function{}(*SelfAs<Self>(self), OnStackOf<Args>::As(std::get<I>(held))...);
                }
            };
            if constexpr (std::is_void_v<R>) {
                call();
                return 0;
            } else {
                OnStackOf<R>::Push(L, call());
                return 1;
            }
        } catch (const std::exception& failure) {
            message = std::make_unique<std::string>(failure.what());
        }
        // Raised outside the handler: the script's error unwinds through here, past the exception's own frames.
        stackSteps.raise(L, message->c_str());
        return 0;
    }

    template <size_t... I>
    static R Apply([[maybe_unused]] void* self, [[maybe_unused]] const Argument* arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Self>) {
            return Function{}(ArgumentAs<Args>(arguments[I])...);
        } else {
            return Function{}(*SelfAs<Self>(self), ArgumentAs<Args>(arguments[I])...);
        }
    }
};

template <auto function, class T>
using CallOf = Call<Fixed<function>, std::conditional_t<std::is_member_pointer_v<decltype(function)>, T, void>,
                    decltype(SignatureOf(function))>;

template <class Lambda>
using StaticLambda = Call<Lambda, void, decltype(SignatureOf(&Lambda::operator()))>;

template <class Lambda, class T>
using InstanceLambda = Call<Lambda, T, decltype(WithoutSelf(SignatureOf(&Lambda::operator())))>;

/// Reads and writes a data member of `T`, or a `Static`.
template <auto pointer, class T>
struct Data {
    static auto& Place([[maybe_unused]] void* self) {
        if constexpr (std::is_member_pointer_v<decltype(pointer)>) {
            return SelfAs<T>(self)->*pointer;
        } else {
            return **pointer;
        }
    }

    using Type = ConvertOf<decltype(Place(nullptr))>;
    using Native = std::remove_cvref_t<decltype(Place(nullptr))>;

    static Value Get(void* self) { return Type::To(Place(self)); }
    static void Set(void* self, const Value& value) { Place(self) = Type::From(value); }

    static constexpr bool getsOnStack = PushedOnStack<const Native&>;
    static constexpr bool setsOnStack = ReadOnStack<Native> && std::is_copy_assignable_v<Native>;

    static int GetOnStack(lua_State* L, void* self)
        requires getsOnStack
    {
        OnStackOf<Native>::Push(L, Place(self));
        return 1;
    }

    static bool SetOnStack(lua_State* L, void* self)
        requires setsOnStack
    {
        typename OnStackOf<Native>::Held held;
        if (!OnStackOf<Native>::Read(L, assignedValue, held)) return false;
        Place(self) = OnStackOf<Native>::As(held);
        return true;
    }
};

} // namespace vorpel::thunks
