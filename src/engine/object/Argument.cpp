/*
 * Turns values into arguments for native parameters and back, carrying plain kinds directly and
 * the rest by pointer.
 */
#include "engine/object/Argument.h"

namespace vorpel {

const Value Argument::none{};

Argument Argument::Of(const Value& value, const TypeInfo& type) {
    // A permitted none stays a held value even for a plain kind, because `IsNone` recognises only
    // held values.
    if (!IsPlain(type.kind) || (value.IsNone() && type.mayBeNone)) return Argument(value);
    switch (type.kind) {
        case Kind::Number: return Argument(value.GetNumber());
        case Kind::Bool: return Argument(value.GetBool());
        default: return Argument(std::string_view(value.GetText()));
    }
}

Value Argument::ToValue() const {
    switch (kind) {
        case Kind::Number: return number;
        case Kind::Bool: return flag;
        case Kind::Text: return std::string(text);
        default: return *value;
    }
}

} // namespace vorpel
