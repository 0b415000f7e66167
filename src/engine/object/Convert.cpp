/*
 * Holds the parts of the conversions that need no template. `Resolve` reads a script's own value
 * by the type wanted, and `InstanceOrNull` checks an instance's class. `StructToValue` and
 * `FillStruct` carry a described struct through a map of its fields, using the getters and setters
 * in its `ClassInfo`.
 */
#include "engine/object/Convert.h"

#include "engine/object/Callback.h"

namespace vorpel {

Value Resolve(const Value& value, const TypeInfo& type) {
    return value.GetKind() == Kind::Script && type.kind != Kind::Any ? value.GetScriptValue()->Read(type) : value;
}

std::int64_t WrapWhole(double number) {
    if (!std::isfinite(number)) throw Error("expected a whole number, got {}", number);
    // `fmod` brings the size below 2^64, where the cast is defined. The negation is unsigned, so
    // it wraps without overflow: -(2^64 + 4096) leaves 4096 and gives -4096, while 2^63 gives the
    // lowest 64-bit number.
    const auto magnitude = static_cast<std::uint64_t>(std::fmod(std::abs(number), 0x1p64));
    return static_cast<std::int64_t>(number < 0 ? -magnitude : magnitude);
}

void* InstanceOrNull(const Value& value, const ClassInfo& type) {
    const ClassInfo* actual = value.InstanceClass();
    // An object value without a class counts as absent, not as a wrong type, so by-reference
    // conversions report it as missing.
    if (!actual && (value.IsNone() || value.GetKind() == Kind::Object)) return nullptr;
    if (!actual || !actual->Is(type)) {
        throw Error("expected {}, got {}", type.name, actual ? actual->name : NameOf(value.GetKind()));
    }
    return const_cast<Value&>(value).Self();
}

Value StructToValue(const ClassInfo& type, const void* instance) {
    Value::Map fields;
    for (const Member& field : type.members) {
        if (field.get) fields.emplace_back(std::string(field.name), field.get(const_cast<void*>(instance)));
    }
    return Value(std::move(fields));
}

void FillStruct(const ClassInfo& type, void* instance, const Value& fields) {
    for (const auto& entry : fields.GetMap()) {
        const Member* field = type.FindField(entry.first.GetText(), Authored | Scripted);
        // Constants and read-only properties have no `set`, so naming one throws just as an
        // unknown name does.
        if (!field || !field->set) throw Error("{} has no field {}", type.name, entry.first.GetText());
        field->set(instance, entry.second);
    }
}

} // namespace vorpel
