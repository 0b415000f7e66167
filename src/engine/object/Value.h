#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace vorpel {

class CallbackList;
class CallTarget;

/// The kind of each of the small types that a `Value` holds in place.
template <class T>
inline constexpr Kind smallKind = Kind::None;
template <>
inline constexpr Kind smallKind<Vector2> = Kind::Vector2;
template <>
inline constexpr Kind smallKind<Vector3> = Kind::Vector3;
template <>
inline constexpr Kind smallKind<Vector4> = Kind::Vector4;
template <>
inline constexpr Kind smallKind<Quaternion> = Kind::Quaternion;
template <>
inline constexpr Kind smallKind<Color> = Kind::Color;
template <>
inline constexpr Kind smallKind<Rect> = Kind::Rect;

template <class T>
concept Small = (smallKind<T> != Kind::None);

/// Anything that can pass between native code and scripts or authored files. As a field or parameter it takes whatever
/// a script hands over, and hands the same back. `ToValue(x)` makes one of any type, and `As<T>()` reads it.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<Value, Value>>;

    Value() = default;

    template <std::same_as<bool> Bool>
    Value(Bool flag) : kind(Kind::Bool), flag(flag) {}

    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    Value(Number number) : kind(Kind::Number), number(static_cast<double>(number)) {}

    template <Small T>
    Value(const T& value) : kind(smallKind<T>) {
        new (storage) T(value);
    }

    Value(std::string text);
    Value(const char* text);
    explicit Value(SharedBytes bytes);
    explicit Value(Ref<Object> object);
    Value(std::shared_ptr<Record> record, const ClassInfo& type);
    explicit Value(const ClassInfo& type);
    explicit Value(List list);
    explicit Value(Map map);
    explicit Value(const CallbackList& callback);
    explicit Value(std::shared_ptr<CallTarget> scriptValue);

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }

    /// Throws when the value is no `T`. A script's table reads as a list, map or struct, its function as a callback.
    template <class T>
    T As() const;

    // Each of these throws for a value of another kind.
    bool GetBool() const { return Expect(Kind::Bool).flag; }
    double GetNumber() const { return Expect(Kind::Number).number; }
    const std::string& GetText() const { return Shared<std::string>(Kind::Text); }
    const Ref<Object>& GetObject() const { return Expect(Kind::Object).object; }
    const ClassInfo& GetClass() const { return *Expect(Kind::Class).type; }
    const List& GetList() const { return Shared<List>(Kind::List); }
    const Map& GetMap() const { return Shared<Map>(Kind::Map); }
    const CallbackList& GetCallback() const { return Shared<CallbackList>(Kind::Callback); }
    SharedBytes GetBytes() const;
    std::shared_ptr<Record> GetRecord() const;
    std::shared_ptr<CallTarget> GetScriptValue() const;

    template <Small T>
    const T& GetSmall() const {
        return *std::launder(reinterpret_cast<const T*>(Expect(smallKind<T>).storage));
    }

    /// The class of a living object or of a record, else null.
    const ClassInfo* InstanceClass() const {
        if (kind == Kind::Object) return object ? &object.Get()->Type() : nullptr;
        return kind == Kind::Record ? type : nullptr;
    }

    /// The instance as described members take it; null for a destroyed object.
    void* Self() {
        if (kind == Kind::Object) return object.Get();
        return kind >= Kind::Vector2 && kind <= Kind::Rect ? storage : shared.get();
    }

    /// The same for two values that hold the same object, record or byte array. An object is known by its slot, which
    /// a later object may take: `IsSameInstance` tells them apart.
    const void* Identity() const {
        return kind == Kind::Object ? reinterpret_cast<const void*>(std::uintptr_t{object.Slot()}) : shared.get();
    }

    bool IsSameInstance(const Value& other) const {
        return kind == Kind::Object ? other.kind == Kind::Object && object == other.object : shared == other.shared;
    }

private:
    const Value& Expect(Kind expected) const {
        if (kind != expected) ThrowMismatch(expected);
        return *this;
    }

    template <class T>
    const T& Shared(Kind expected) const {
        return *static_cast<const T*>(Expect(expected).shared.get());
    }

    [[noreturn]] void ThrowMismatch(Kind expected) const;

    Kind kind = Kind::None;
    union {
        bool flag;
        double number;
        const ClassInfo* type;
        alignas(float) unsigned char storage[sizeof(Vector4)] = {};
    };
    std::shared_ptr<void> shared;
    Ref<Object> object;
};

} // namespace vorpel
