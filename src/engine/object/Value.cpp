/*
 * Makes and reads the values whose payload lies behind the untyped `shared` pointer, the object
 * handle or the class pointer. Copies of a value share one payload. The getters check the kind
 * first, because only the kind tells which type the pointer may be cast back to.
 */
#include "engine/object/Value.h"

#include "engine/base/Error.h"
#include "engine/object/Callback.h"

namespace vorpel {

Value::Value(std::string text) : kind(Kind::Text), shared(std::make_shared<std::string>(std::move(text))) {}

Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(SharedBytes bytes) : kind(bytes ? Kind::Bytes : Kind::None), shared(std::move(bytes)) {}

// `kind` is declared before `object`, so the parameter is tested before it is moved from. A null
// or destroyed object gives a none value.
Value::Value(Ref<Object> object) : kind(object ? Kind::Object : Kind::None), object(std::move(object)) {}

Value::Value(std::shared_ptr<Record> record, const ClassInfo& type)
    : kind(record ? Kind::Record : Kind::None), type(&type), shared(std::move(record)) {}

Value::Value(const ClassInfo& type) : kind(Kind::Class), type(&type) {}

Value::Value(List list) : kind(Kind::List), shared(std::make_shared<List>(std::move(list))) {}

Value::Value(Map map) : kind(Kind::Map), shared(std::make_shared<Map>(std::move(map))) {}

Value::Value(const CallbackList& callback) {
    // An empty callback leaves the value none, so `GetCallback` on it throws.
    if (!callback) return;
    kind = Kind::Callback;
    shared = std::make_shared<CallbackList>(callback);
}

Value::Value(std::shared_ptr<CallTarget> scriptValue) : kind(Kind::Script), shared(std::move(scriptValue)) {}

SharedBytes Value::GetBytes() const {
    return std::static_pointer_cast<Bytes>(Expect(Kind::Bytes).shared);
}

std::shared_ptr<Record> Value::GetRecord() const {
    return std::static_pointer_cast<Record>(Expect(Kind::Record).shared);
}

std::shared_ptr<CallTarget> Value::GetScriptValue() const {
    return std::static_pointer_cast<CallTarget>(Expect(Kind::Script).shared);
}

void Value::ThrowMismatch(Kind expected) const {
    // Reading the number 5 as text gives "expected string, got number".
    throw Error("expected {}, got {}", NameOf(expected), NameOf(kind));
}

} // namespace vorpel
