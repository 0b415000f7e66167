/*
 * Turns native C++ types into a `Value` and back, with the conversion picked at compile time by
 * the type alone. Native results go out through `ToValue`. What comes in passes through
 * `Value::As`, which first lets `Resolve` read a script's own value, or through `ArgumentAs`,
 * which takes the plain kinds straight from an `Argument`. Containers, optionals and tuples build
 * on the conversions of their elements. Instances go through `InstanceOrNull` and then `SelfAs`,
 * which check the class and restore the typed pointer. A type whose conversion lacks `From` can
 * only go out.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/object/Argument.h"
#include "engine/object/ClassInfo.h"

// How native types become values and back. Each `Convert<T>` has the `type` that readers convert by, `To` and `From`.
// Those of the plain kinds also have `FromArgument`, which takes the number, flag or text of an `Argument`.

namespace vorpel {

template <class T>
struct Convert;

// `const std::string&`, `std::string&&` and `std::string` all share the conversion of
// `std::string`.
template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

// The primary template has no body, so `sizeof` fails for a type without a specialisation and the
// concept is false instead of an error. A new specialisation must come before the first check of
// its type, as the answer may not change later in the program.
template <class T>
concept Convertible = requires { sizeof(ConvertOf<T>); };

template <class T>
Value ToValue(T&& native) {
    return ConvertOf<T>::To(std::forward<T>(native));
}

/// What a parameter of type `T` receives of an argument of its own kind.
template <class T>
decltype(auto) ArgumentAs(const Argument& argument) {
    using C = ConvertOf<T>;
    // The shortest way: no `Value` is made for a number, flag or text.
    if constexpr (requires { C::FromArgument(argument); }) {
        return C::FromArgument(argument);
    } else if constexpr (IsPlain(C::type.kind)) {
        // A copy: the value made here goes before the parameter does.
        return std::remove_cvref_t<decltype(C::From(argument.ToValue()))>(C::From(argument.ToValue()));
    } else {
        // `From` may give a reference, and `decltype(auto)` hands it on uncopied, so a `Bytes&`
        // parameter reaches the array itself.
        return C::From(argument.Held());
    }
}

/// A script's own value as `type`; any other value as it is.
Value Resolve(const Value& value, const TypeInfo& type);

template <class T>
T Value::As() const {
    // `From` knows only the kind in its own `type`, so a script's own value has to be resolved
    // before it gets there.
    return Convert<T>::From(Resolve(*this, Convert<T>::type));
}

// A `TypeInfo` keeps this function instead of the class itself. It can so be `constexpr`, and
// `ClassOf` runs only when somebody asks for the class.
template <class T>
const ClassInfo* FindClassOf() {
    return &ClassOf<T>();
}

/// The whole part of a number, wrapped to 64 bits; narrower types wrap it further.
std::int64_t WrapWhole(double number);

/// The object or record in `value` as `Value::Self` gives it, or null for none. Throws when it is no `type`.
void* InstanceOrNull(const Value& value, const ClassInfo& type);

Value StructToValue(const ClassInfo& type, const void* instance);
// Fields that the map does not name keep what the instance already has.
void FillStruct(const ClassInfo& type, void* instance, const Value& fields);

template <class T>
concept Instance = std::derived_from<T, Object> || std::derived_from<T, Record>;

/// What `Value::Self` gave, as the class that it is.
template <class T>
T* SelfAs(void* self) {
    // A `void*` must be cast back to the very type it was made from, here the base. Only the
    // second cast can then shift the address, which matters when the base does not lie at the
    // start of `T`.
    if constexpr (std::derived_from<T, Object>) {
        return static_cast<T*>(static_cast<Object*>(self));
    } else if constexpr (std::derived_from<T, Record>) {
        return static_cast<T*>(static_cast<Record*>(self));
    } else {
        return static_cast<T*>(self);
    }
}

template <>
struct Convert<void> {
    static constexpr TypeInfo type{.kind = Kind::None};
};

template <>
struct Convert<Value> {
    // `Resolve` leaves a script's own value as it is for `Kind::Any`, so a `Value` parameter
    // receives it unread.
    static constexpr TypeInfo type{.kind = Kind::Any, .mayBeNone = true};
    static Value To(Value value) { return value; }
    static const Value& From(const Value& value) { return value; }
};

template <>
struct Convert<bool> {
    static constexpr TypeInfo type{.kind = Kind::Bool};
    static Value To(bool flag) { return flag; }
    static bool From(const Value& value) { return value.GetBool(); }
    static bool FromArgument(const Argument& argument) { return argument.Flag(); }
};

template <std::integral T>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Kind::Number, .precision = Precision::Whole};
    static Value To(T number) { return number; }
    static T From(const Value& value) { return FromNumber(value.GetNumber()); }
    static T FromArgument(const Argument& argument) { return FromNumber(argument.Number()); }
    static T FromNumber(double number) {
        // Below 2^63 in size the plain cast is defined. The rest goes to `WrapWhole`, as does NaN,
        // for which the comparison is false; NaN and infinity throw there. The outer cast then
        // wraps to `T`: for `std::uint8_t`, 300.7 becomes 300 and then 44, and -1 becomes 255.
        return static_cast<T>(std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : WrapWhole(number));
    }
};

template <std::floating_point T>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Kind::Number,
                                   .precision = std::same_as<T, float> ? Precision::Single : Precision::Double};
    static Value To(T number) { return number; }
    static T From(const Value& value) { return static_cast<T>(value.GetNumber()); }
    static T FromArgument(const Argument& argument) { return static_cast<T>(argument.Number()); }
};

template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    // Looks the enumeration up by its native type, so one that was never registered still converts
    // as a number and merely has no class to show: the result is null.
    static const ClassInfo* FindNames() { return ClassInfo::Find(typeid(T)); }
    static constexpr TypeInfo type{.kind = Kind::Number, .precision = Precision::Whole, .findClass = FindNames};
    static Value To(T constant) { return static_cast<std::underlying_type_t<T>>(constant); }
    // Goes by the underlying type, so the number is cut and wrapped to that width before it
    // becomes a constant.
    static T From(const Value& value) { return static_cast<T>(Convert<std::underlying_type_t<T>>::From(value)); }
    static T FromArgument(const Argument& argument) {
        return static_cast<T>(Convert<std::underlying_type_t<T>>::FromArgument(argument));
    }
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view> || std::same_as<T, std::filesystem::path>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Kind::Text};
    // A view or a path is copied into a string too, so the value does not depend on the text it
    // came from.
    static Value To(T text) { return std::string(std::move(text)); }
    static const std::string& From(const Value& value) { return value.GetText(); }
    static T FromArgument(const Argument& argument) { return T(argument.Text()); }
};

// The second case is for string literals: `ConvertOf` turns `const char(&)[4]` into `char[4]`,
// which decays to `char*`. There is no `From`, so such a type serves for results, not for
// parameters.
template <class T>
    requires std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, char*>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Kind::Text};
    static Value To(const char* text) { return text; }
};

template <Small T>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = smallKind<T>};
    static Value To(const T& small) { return small; }
    static const T& From(const Value& value) { return value.GetSmall<T>(); }
};

// Crosses as a `Color`, so scripts meet one kind of colour whichever of the two the native side
// uses.
template <>
struct Convert<Color32> {
    static constexpr TypeInfo type{.kind = Kind::Color};
    static Value To(Color32 color) { return ToColor(color); }
    static Color32 From(const Value& value) { return ToColor32(value.GetSmall<Color>()); }
};

/// A `Bytes&` parameter is the script's own array.
template <>
struct Convert<Bytes> {
    static constexpr TypeInfo type{.kind = Kind::Bytes};
    static Value To(Bytes bytes) { return Value(std::make_shared<Bytes>(std::move(bytes))); }
    static Bytes& From(const Value& value) { return *value.GetBytes(); }
};

// Takes `type` and `From` from `Bytes`, so an incoming view looks at the array without a copy.
// Going out, the bytes are copied, since a view owns nothing that the value could share.
template <>
struct Convert<ByteView> : Convert<Bytes> {
    static Value To(ByteView bytes) { return Convert<Bytes>::To({bytes.begin(), bytes.end()}); }
};

template <>
struct Convert<SharedBytes> {
    static constexpr TypeInfo type{.kind = Kind::Bytes, .mayBeNone = true};
    static Value To(SharedBytes bytes) { return Value(std::move(bytes)); }
    // Shares the array with the value, so native code may keep it after the call.
    static SharedBytes From(const Value& value) { return value.IsNone() ? nullptr : value.GetBytes(); }
};

/// A class that stands for its type. As a pointer it may be absent.
template <>
struct Convert<ClassInfo> {
    static constexpr TypeInfo type{.kind = Kind::Class};
    static Value To(const ClassInfo& info) { return Value(info); }
    static const ClassInfo& From(const Value& value) { return value.GetClass(); }
};

template <>
struct Convert<const ClassInfo*> {
    static constexpr TypeInfo type{.kind = Kind::Class, .mayBeNone = true};
    static Value To(const ClassInfo* info) { return info ? Value(*info) : Value(); }
    static const ClassInfo* From(const Value& value) { return value.IsNone() ? nullptr : &value.GetClass(); }
};

/// An object or record by pointer may be absent.
template <Instance T>
struct Convert<T*> {
    using Plain = std::remove_const_t<T>;
    static constexpr TypeInfo type{.kind = std::derived_from<T, Object> ? Kind::Object : Kind::Record,
                                   .mayBeNone = true,
                                   .findClass = FindClassOf<Plain>};

    static Value To(T* instance) {
        auto* plain = const_cast<Plain*>(instance);
        if constexpr (std::derived_from<T, Object>) {
            return Value(Ref<Object>(plain));
        } else {
            // Must come before `typeid`, which throws `std::bad_typeid` for a null pointer to a
            // polymorphic class.
            if (!plain) return {};
            // Gives the value the class that the record really has, so that a derived record
            // returned by base pointer keeps its own members. The search is spared when the types
            // agree; a derived type that is not registered passes as `Plain`.
            const ClassInfo* derived = typeid(*plain) == typeid(Plain) ? nullptr : ClassInfo::Find(typeid(*plain));
            // The record must already belong to a `std::shared_ptr`: `shared_from_this` throws for
            // one on the stack or held otherwise.
            return {plain->shared_from_this(), derived ? *derived : ClassOf<Plain>()};
        }
    }

    // The check comes first, because the static casts in `SelfAs` trust the class. Null passes
    // through both as null.
    static T* From(const Value& value) { return SelfAs<Plain>(InstanceOrNull(value, ClassOf<Plain>())); }
};

/// By reference it must be there.
template <Instance T>
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Convert<T*>::type.kind, .findClass = FindClassOf<T>};
    static Value To(const T& instance) { return Convert<const T*>::To(&instance); }
    static T& From(const Value& value) {
        T* instance = Convert<T*>::From(value);
        // None passes the pointer's conversion as null, so this is where a missing argument
        // becomes an error, before any reference to it is formed.
        if (!instance) ThrowMissingObject();
        return *instance;
    }
};

template <class T>
struct Convert<Ref<T>> {
    static constexpr TypeInfo type{.kind = Kind::Object, .mayBeNone = true, .findClass = FindClassOf<T>};
    static Value To(const Ref<T>& object) { return Value(Ref<Object>(object)); }
    static Ref<T> From(const Value& value) { return Convert<T*>::From(value); }
};

template <std::derived_from<Record> T>
struct Convert<std::shared_ptr<T>> {
    static constexpr TypeInfo type = Convert<T*>::type;
    // Goes by the raw pointer to find the derived class; `shared_from_this` then joins the
    // existing owners instead of starting a second count.
    static Value To(const std::shared_ptr<T>& record) { return Convert<T*>::To(record.get()); }
    static std::shared_ptr<T> From(const Value& value) {
        T* record = Convert<T*>::From(value);
        // Shares ownership with the value's record but points at the `T` within it, so the record
        // lives as long as either does.
        return record ? std::shared_ptr<T>(value.GetRecord(), record) : nullptr;
    }
};

/// A described struct crosses as a copy: a table or JSON object of its fields.
template <class T>
    requires(!Instance<T>) && requires { &T::Describe; }
struct Convert<T> {
    static constexpr TypeInfo type{.kind = Kind::Struct, .findClass = FindClassOf<T>};
    static Value To(const T& instance) { return StructToValue(ClassOf<T>(), &instance); }
    static T From(const Value& value) {
        // Value-initialised, so a field that the table leaves out has its default or zero, never
        // garbage. If a field fails to convert, the half-filled copy is dropped with the
        // exception.
        T instance{};
        FillStruct(ClassOf<T>(), &instance, value);
        return instance;
    }
};

template <Convertible T>
struct Convert<std::optional<T>> {
    // The same type as without the optional, except that none is allowed: an optional `float`
    // still reads as a single-precision number.
    static constexpr TypeInfo type = [] {
        TypeInfo present = Convert<T>::type;
        present.mayBeNone = true;
        return present;
    }();
    static Value To(const std::optional<T>& maybe) { return maybe ? Convert<T>::To(*maybe) : Value(); }
    static std::optional<T> From(const Value& value) {
        return value.IsNone() ? std::nullopt : std::optional<T>(Convert<T>::From(value));
    }
    // Offered for plain kinds only. For others `ArgumentAs` finds no `FromArgument` here and goes
    // through `From`, which does its own check for none.
    static std::optional<T> FromArgument(const Argument& argument)
        requires(IsPlain(Convert<T>::type.kind))
    {
        return argument.IsNone() ? std::nullopt : std::optional<T>(ArgumentAs<T>(argument));
    }
};

template <Convertible T>
struct Convert<std::vector<T>> {
    // Points at the element's static `type`, so nested containers form a chain that a reader can
    // follow down: a vector of vectors of `int` gives a list of lists of whole numbers.
    static constexpr TypeInfo type{.kind = Kind::List, .element = &Convert<T>::type};
    static Value To(const std::vector<T>& elements) {
        Value::List list;
        list.reserve(elements.size());
        for (const T& element : elements) list.push_back(Convert<T>::To(element));
        return Value(std::move(list));
    }
    // One element that does not convert throws and so fails the whole list.
    static std::vector<T> From(const Value& value) {
        std::vector<T> elements;
        elements.reserve(value.GetList().size());
        for (const Value& element : value.GetList()) elements.push_back(Convert<T>::From(element));
        return elements;
    }
};

template <class T>
    requires Convertible<typename T::key_type> && Convertible<typename T::mapped_type>
struct Convert<T> {
    using Key = Convert<typename T::key_type>;
    using Mapped = Convert<typename T::mapped_type>;
    static constexpr TypeInfo type{.kind = Kind::Map, .element = &Mapped::type, .key = &Key::type};
    static Value To(const T& entries) {
        Value::Map map;
        for (const auto& entry : entries) map.emplace_back(Key::To(entry.first), Mapped::To(entry.second));
        return Value(std::move(map));
    }
    static T From(const Value& value) {
        T entries;
        // Different script keys may become equal here. With `int` keys, 1.2 and 1.9 both become 1,
        // and in a `std::map` `emplace` keeps the first entry and ignores the second.
        for (const auto& entry : value.GetMap()) entries.emplace(Key::From(entry.first), Mapped::From(entry.second));
        return entries;
    }
};

/// Several results.
template <Convertible... T>
struct Convert<std::tuple<T...>> {
    // `isSpread` tells a tuple from an ordinary list. The element type is that of any value, since
    // each result may be of a different kind.
    static constexpr TypeInfo type{.kind = Kind::List, .isSpread = true, .element = &Convert<Value>::type};
    static Value To(const std::tuple<T...>& results) {
        return std::apply([](const T&... each) { return Value(Value::List{ToValue(each)...}); }, results);
    }
};

} // namespace vorpel
