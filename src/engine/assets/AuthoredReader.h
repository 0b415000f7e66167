#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"

namespace vorpel {

class GameObject;

/// For an object whose authored fields have to agree with one another, or that derives something from them.
class Validated {
public:
    /// Runs once the fields have been read from a file. Throwing refuses the file.
    virtual void Validate() = 0;

protected:
    ~Validated() = default;
};

/// Turns authored JSON into values and objects, by the descriptions of their classes. docs/content/assets.md has the
/// forms. An error names the field.
class AuthoredReader {
public:
    /// References to other assets go through `asset`. Those that are paths start from `owner`.
    explicit AuthoredReader(Asset& asset, GameObject* owner = nullptr) : asset(asset), owner(owner) {}

    Value Read(const Json& json, const TypeInfo& type);

    template <class T>
    T Read(const Json& json) {
        return Read(json, Convert<T>::type).template As<T>();
    }

    /// Makes and fills an object that is no part of a scene: a `type`, or the derived class that "class" names.
    Ref<Object> Make(const Json& fields, const ClassInfo& type);

    /// Sets the authored fields that `fields` has, in the order described. Any other member but "class" is refused.
    void Fill(Object& object, const Json& fields);

    /// The class that "class" names, which must be a `type`; `type` itself where there is no such member.
    static const ClassInfo& ClassNamedIn(const Json& fields, const ClassInfo& type);

private:
    void FillFields(const ClassInfo& type, void* self, const Json& fields);
    Value ReadObject(const Json& json, const ClassInfo& type);
    Value ReadRecord(const Json& json, const ClassInfo& type);
    Value ReadStruct(const Json& json, const ClassInfo& type);
    Value ReadList(const Json& json, const TypeInfo& type);
    Value ReadMap(const Json& json, const TypeInfo& type);
    Value ReadAny(const Json& json);
    Ref<Object> FindInTree(std::string_view path, const ClassInfo& type) const;

    Asset& asset;
    GameObject* owner;
};

} // namespace vorpel
