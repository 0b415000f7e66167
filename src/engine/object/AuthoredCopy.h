#pragma once

#include <unordered_map>

#include "engine/object/Value.h"

namespace vorpel {

/// Copies authored fields to clones. Records are copied in depth; objects are shared, unless they were cloned too.
class AuthoredCopy {
public:
    /// Fields that refer to `original` will refer to `clone`.
    void Redirect(const Object& original, Object& clone) { clones.emplace(&original, &clone); }

    void Copy(Object& from, Object& to) { CopyFields(from.Type(), &from, &to); }

private:
    void CopyFields(const ClassInfo& type, void* from, void* to);
    Value Duplicate(Value value);
    Value DuplicateRecord(Value record);

    std::unordered_map<const Object*, Object*> clones;
    std::unordered_map<const void*, Value> recordClones;
};

} // namespace vorpel
