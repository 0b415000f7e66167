#include "engine/assets/AuthoredReader.h"

#include "engine/assets/AuthoredDocument.h"
#include "engine/assets/AuthoredLiterals.h"
#include "engine/base/Within.h"
#include "engine/world/GameObject.h"

namespace vorpel {
namespace {

constexpr std::string_view classMember = "class";

const Member& AuthoredField(const ClassInfo& type, std::string_view name, unsigned access) {
    const Member* field = type.FindField(name, access);
    if (!field || !field->set || field->isStatic) throw Error("{} has no authored field \"{}\"", type.name, name);
    return *field;
}

bool IsPath(std::string_view reference) {
    return reference.starts_with('/') || reference.starts_with('.');
}

Transform* Follow(Transform* from, std::string_view path) {
    if (path.starts_with('/')) from = &from->Root();
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            from = from->Parent();
        } else if (!step.empty() && step != ".") {
            from = from->Find(step);
        }
    }
    return from;
}

/// Takes ":Class" off the end of a reference, and gives the class that is asked for.
const ClassInfo& TakeClass(std::string& reference, const ClassInfo& fieldType) {
    const size_t colon = reference.rfind(':');
    const ClassInfo* named = colon != std::string::npos ? FindAuthoredClass(reference.substr(colon + 1)) : nullptr;
    if (!named) return fieldType;
    if (!named->Is(fieldType)) throw Error("{} is no {}", named->name, fieldType.name);
    reference.resize(colon);
    return *named;
}

/// The names of a JSON object are texts, also where they stand for numbers.
Json KeyAsJson(const std::string& key, const TypeInfo& type) {
    const bool isNumber = type.kind == Kind::Number && key.find_first_not_of("-.0123456789") == std::string::npos;
    return isNumber ? Json::Parse(key) : Json(key);
}

} // namespace

Value AuthoredReader::Read(const Json& json, const TypeInfo& type) {
    return MarkingFault(&json, [&]() -> Value {
        if (json.IsNull() && type.mayBeNone) return {};
        switch (type.kind) {
            case Kind::Object: return ReadObject(json, *type.Class());
            case Kind::Record: return ReadRecord(json, *type.Class());
            case Kind::Struct: return ReadStruct(json, *type.Class());
            case Kind::List: return ReadList(json, type);
            case Kind::Map: return ReadMap(json, type);
            case Kind::Any: return ReadAny(json);
            default: return ReadLiteral(json, type);
        }
    });
}

Ref<Object> AuthoredReader::Make(const Json& fields, const ClassInfo& type) {
    const ClassInfo& actual = ClassNamedIn(fields, type);
    if (&actual == &ClassOf<Object>()) throw Error("\"{}\" is missing", classMember);
    if (actual.Is(ClassOf<Component>()) || actual.Is(ClassOf<GameObject>())) {
        MarkingFault(fields.Find(classMember),
                     [&] { throw Error("a {} can only be part of a template or a scene", actual.name); });
    }
    Ref<Object> object = actual.MakeObject();
    asset.Keep(object);
    Fill(*object, fields);
    return object;
}

void AuthoredReader::Fill(Object& object, const Json& fields) {
    FillFields(object.Type(), &object, fields);
    if (auto* validated = object.As<Validated>()) validated->Validate();
}

const ClassInfo& AuthoredReader::ClassNamedIn(const Json& fields, const ClassInfo& type) {
    const auto name = MarkingFault(fields.Find(classMember), [&] { return fields.Get<std::string>(classMember, ""); });
    const ClassInfo* named = name.empty() ? &type : FindAuthoredClass(name);
    return MarkingFault(fields.Find(classMember), [&]() -> const ClassInfo& {
        if (!named) throw Error("there is no class {}", name);
        if (!named->Is(type)) throw Error("{} is no {}", name, type.name);
        return *named;
    });
}

void AuthoredReader::FillFields(const ClassInfo& type, void* self, const Json& fields) {
    for (const auto& member : fields.AsObject()) {
        if (member.first != classMember)
            MarkingFault(&member.second, [&] { AuthoredField(type, member.first, Authored); });
    }
    for (const Member* field : type.Members(Authored)) {
        const Json* json = fields.Find(field->name);
        if (!json || type.FindField(field->name, Authored) != field) continue;
        Within(fmt::format("{}.{}", type.name, field->name), [&] { field->set(self, Read(*json, *field->type)); });
    }
}

Value AuthoredReader::ReadObject(const Json& json, const ClassInfo& type) {
    if (json.IsObject()) return Value(Make(json, type));
    std::string reference = json.AsString();
    const ClassInfo& wanted = TakeClass(reference, type);
    return Value(IsPath(reference) ? FindInTree(reference, wanted) : asset.Refer(reference, wanted));
}

Ref<Object> AuthoredReader::FindInTree(std::string_view path, const ClassInfo& type) const {
    const Transform* end = owner ? Follow(&owner->transform(), path) : nullptr;
    if (!end) throw Error("there is no object at \"{}\"", path);
    GameObject& object = end->gameObject();
    if (object.Is(type)) return &object;
    Component* component = object.Find(type);
    if (!component) throw Error("the object at \"{}\" has no {}", path, type.name);
    return component;
}

Value AuthoredReader::ReadRecord(const Json& json, const ClassInfo& type) {
    const ClassInfo& actual = ClassNamedIn(json, type);
    Value record = actual.MakeRecord();
    FillFields(actual, record.Self(), json);
    return record;
}

Value AuthoredReader::ReadStruct(const Json& json, const ClassInfo& type) {
    Value::Map fields;
    for (const auto& member : json.AsObject()) {
        const Member& field = MarkingFault(
            &member.second, [&]() -> const Member& { return AuthoredField(type, member.first, Authored | Scripted); });
        fields.emplace_back(member.first, Within(member.first, [&] { return Read(member.second, *field.type); }));
    }
    return Value(std::move(fields));
}

Value AuthoredReader::ReadList(const Json& json, const TypeInfo& type) {
    const Json::Array& items = json.AsArray();
    Value::List list;
    list.reserve(items.size());
    try {
        for (const Json& item : items) list.push_back(Read(item, *type.element));
    } catch (const Error& failure) {
        throw Error("item {}: {}", list.size() + 1, failure.what());
    }
    return Value(std::move(list));
}

Value AuthoredReader::ReadMap(const Json& json, const TypeInfo& type) {
    Value::Map map;
    for (const auto& member : json.AsObject()) {
        Within(member.first, [&] {
            Value key = Read(KeyAsJson(member.first, *type.key), *type.key);
            map.emplace_back(std::move(key), Read(member.second, *type.element));
        });
    }
    return Value(std::move(map));
}

Value AuthoredReader::ReadAny(const Json& json) {
    if (json.IsArray()) return ReadList(json, Convert<std::vector<Value>>::type);
    if (json.IsObject()) return ReadMap(json, Convert<std::map<std::string, Value>>::type);
    if (json.IsString()) return json.AsString();
    return json.IsBool() ? Value(json.AsBool()) : Value(json.AsDouble());
}

} // namespace vorpel
