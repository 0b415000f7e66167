#pragma once

#include <array>
#include <cmath>

#include "engine/base/Static.h"
#include "engine/object/Convert.h"
#include "engine/object/NumberStack.h"

// The small functions through which a `Member` reaches native code. Only Class.h uses them.

namespace vorpel::thunks {

/// The most parameters that a described function may have.
constexpr size_t mostParameters = 12;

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

template <Numeric T>
std::remove_cvref_t<T> NumberAs(double number) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::integral<Plain>) {
        return Convert<Plain>::FromNumber(number);
    } else {
        return static_cast<Plain>(number);
    }
}

/// Reads the argument at `index` for a parameter of type `T`, as Lua's own functions read numbers: numbers in text
/// count. False when it is none or does not suit. Always inlined, since with Lua's own steps it is the whole call.
template <Numeric T>
[[gnu::always_inline]] inline bool NumberAt(lua_State* L, int index, double& number) {
    number = numberStack.number(L, index);
    return (number != 0 || numberStack.isNumber(L, index)) &&
           Accepts(ConvertOf<T>::type.precision, number, Match::Loose);
}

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

    /// A function of numbers alone is also called straight from the script stack, with no `Value` between.
    static constexpr bool isNumeric = (Numeric<Args> && ...) && (std::is_void_v<R> || Numeric<R>);

    /// Whatever it does not expect, such as a missing argument, one of another kind or a number that does not suit,
    /// goes the general way, so that it answers as that does.
    static int RunOnStack(lua_State* L) { return RunOnStack(L, std::index_sequence_for<Args...>()); }

    static Value Get(void* self) { return Run(self, nullptr); }
    static void Set(void* self, const Value& value) {
        const Argument argument = Argument::Of(value, *parameters[0]);
        Run(self, &argument);
    }

    template <size_t... I>
    static int RunOnStack(lua_State* L, std::index_sequence<I...>) {
        void* self = nullptr;
        if constexpr (!std::is_void_v<Self>) {
            if (!(self = numberStack.instance(L, ClassOf<Self>()))) return numberStack.callGenerally(L);
        }
        constexpr int first = std::is_void_v<Self> ? 1 : 2;
        [[maybe_unused]] double numbers[sizeof...(Args) + 1];
        if (!(NumberAt<Args>(L, first + static_cast<int>(I), numbers[I]) && ...)) return numberStack.callGenerally(L);
        std::string message;
        try {
            const auto call = [&] {
                if constexpr (std::is_void_v<Self>) {
                    return Function{}(NumberAs<Args>(numbers[I])...);
                } else {
                    return Function{}(*SelfAs<Self>(self), NumberAs<Args>(numbers[I])...);
                }
            };
            if constexpr (std::is_void_v<R>) {
                call();
                return 0;
            } else {
                numberStack.pushNumber(L, static_cast<double>(call()));
                return 1;
            }
        } catch (const std::exception& failure) {
            message = failure.what();
        }
        // Raised outside the handler: the script's error unwinds through here, past the exception's own frames.
        numberStack.raise(L, message.c_str());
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

    static Value Get(void* self) { return Type::To(Place(self)); }
    static void Set(void* self, const Value& value) { Place(self) = Type::From(value); }
};

} // namespace vorpel::thunks
