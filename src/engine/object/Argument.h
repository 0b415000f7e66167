#pragma once

#include <string_view>

#include "engine/object/Value.h"

namespace vorpel {

/// The kinds that an `Argument` carries as they are.
constexpr bool IsPlain(Kind kind) {
    return kind == Kind::Number || kind == Kind::Bool || kind == Kind::Text;
}

/// One argument on its way to a native parameter. A parameter of a plain kind gets its number, flag or text as it is,
/// so that a script's call makes no `Value` for it; a parameter of any other kind gets a `Value`, which whoever made
/// the argument keeps alive, and unchanged, until the call returns. Either may be none where the parameter allows it.
class Argument {
public:
    Argument() : value(&none) {}
    explicit Argument(double number) : kind(Kind::Number), number(number) {}
    explicit Argument(bool flag) : kind(Kind::Bool), flag(flag) {}
    explicit Argument(std::string_view text) : kind(Kind::Text), text(text) {}
    explicit Argument(const Value& value) : value(&value) {}

    /// The value as a parameter of `type` takes it. Throws when a plain kind is wanted and the value is another.
    static Argument Of(const Value& value, const TypeInfo& type);

    bool IsNone() const { return kind == Kind::Any && value->IsNone(); }

    // Each of these holds for its own kind only.
    double Number() const { return number; }
    bool Flag() const { return flag; }
    std::string_view Text() const { return text; }
    const Value& Held() const { return *value; }

    /// The argument as a `Value`, for conversions that know no other way.
    Value ToValue() const;

private:
    static const Value none;

    Kind kind = Kind::Any; ///< Any for a held value.
    union {
        double number = 0;
        bool flag;
        std::string_view text;
        const Value* value;
    };
};

} // namespace vorpel
