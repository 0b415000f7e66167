#pragma once

#include <array>

#include "engine/base/Static.h"
#include "engine/object/Convert.h"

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

    static Value Get(void* self) { return Run(self, nullptr); }
    static void Set(void* self, const Value& value) {
        const Argument argument = Argument::Of(value, *parameters[0]);
        Run(self, &argument);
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
