#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace vorpel {

class ClassInfo;

/// What a `Value` holds, or what a member takes.
enum class Kind : std::uint8_t {
    None,
    Bool,
    Number,
    Text,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    Bytes,
    Object,
    Record,
    Class,
    List,
    Map,
    Callback,
    Script, ///< A table, function or other value that stays inside its Lua state.
    Struct, ///< Types only: a described struct, whose value is a map from its field names.
    Any,    ///< Types only.
};

enum class Precision : std::uint8_t { Whole, Single, Double };

/// An exact match comes first among overloads. A loose one also cuts fractions, writes numbers as text and reads them
/// from it, and lets 2D and 3D vectors stand in for each other.
enum class Match { Exact, Loose };

/// The one rule for what a number parameter or field accepts: a `float` any number but NaN, a whole number any finite
/// one (and in an exact match only a whole one), a `double` any number.
inline bool Accepts(Precision precision, double number, Match match) {
    switch (precision) {
        case Precision::Single: return !std::isnan(number);
        case Precision::Whole: return std::isfinite(number) && (match == Match::Loose || number == std::trunc(number));
        default: return true;
    }
}

/// The type of a field, parameter or result. Scripts, authored files and the inspector all convert by it.
struct TypeInfo {
    Kind kind = Kind::None;
    Precision precision = Precision::Double;
    bool mayBeNone = false;
    bool isSpread = false; ///< A list that scripts get as several results.

    /// The class of an object, record or struct, or the names of an enumeration if it has registered any.
    const ClassInfo* (*findClass)() = nullptr;
    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;

    const ClassInfo* Class() const { return findClass ? findClass() : nullptr; }

    /// As a message or the script reference names it.
    std::string Name() const;
};

const char* NameOf(Kind kind);

} // namespace vorpel
