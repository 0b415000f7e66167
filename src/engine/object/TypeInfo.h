#pragma once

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
