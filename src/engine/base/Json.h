#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Error.h"

namespace vorpel {

class JsonReader;

/// A JSON value. Objects keep their members in the order written. Reading a value as what it is not throws `Error`.
///
///     const Json settings = Json::Parse(text);
///     const auto remotes = settings.Get<std::vector<std::string>>("remotes", {});
///     const Json answer = Json::Object{{"name", "a"}, {"size", Json::Array{3, 4}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// The deepest nesting that is read.
    static constexpr int maxDepth = 256;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto flag) : value(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T whole) : value(static_cast<std::int64_t>(whole)) {}
    Json(double number) : value(number) {}
    /// Takes the shortest decimal that reads back as `number`, so that 0.1f is written 0.1.
    Json(float number);
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    template <class Range>
    static Json ArrayOf(const Range& items) {
        return Array(std::begin(items), std::end(items));
    }

    /// Skips a byte-order mark. The error says what is wrong and, where that is known, in which line.
    static Json Parse(std::string_view text);
    /// The tree of a text that has been read already.
    static Json Parse(const JsonReader& reader);

    /// Both throw for a number that is not finite.
    std::string Write() const;
    std::string WriteIndented() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    /// A number written without fraction or exponent.
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray();
    Object& AsObject();

    /// As a bool, a number of any type (which it must fit), a string, a `Json`, or a vector of any of these.
    template <class T>
    T As() const;

    /// An object's member, or null where it has none. Of two members with one name the later counts.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Json& At(std::string_view name) const;

    /// A member that must be there. The error names it.
    template <class T>
    T Get(std::string_view name) const {
        return At(name).AsMember<T>(name);
    }

    /// A member that may be missing or null.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Json* member = Find(name);
        return member && !member->IsNull() ? member->AsMember<T>(name) : std::move(fallback);
    }

    /// Replaces or appends a member. Null becomes an object first.
    Json& Set(std::string_view name, Json member);
    /// Null becomes an array first.
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value);
    }

    template <class T>
    T AsMember(std::string_view name) const {
        try {
            return As<T>();
        } catch (const Error& failure) {
            throw Error("\"{}\": {}", name, failure.what());
        }
    }

    template <class T>
    const T& Expect(std::string_view kind) const;
    std::int64_t AsWhole(std::int64_t lowest, std::uint64_t highest) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

template <class T>
T Json::As() const {
    if constexpr (std::same_as<T, Json>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(AsWhole(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        return AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        return AsDouble();
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        return AsString();
    } else if constexpr (std::same_as<T, Object>) {
        return AsObject();
    } else {
        T items;
        items.reserve(AsArray().size());
        for (const Json& item : AsArray()) items.push_back(item.As<typename T::value_type>());
        return items;
    }
}

} // namespace vorpel
