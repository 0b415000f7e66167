/*
 * Reads the authored fields of one instance, base class first, and writes a duplicate of each into
 * another. The tables of clones last as long as the copier, so objects copied with the same one go
 * on sharing a record they shared before. References are resolved while copying, so each
 * `Redirect` has to come before the `Copy` that meets it.
 */
#include "engine/object/AuthoredCopy.h"

#include "engine/object/ClassInfo.h"

namespace vorpel {

void AuthoredCopy::CopyFields(const ClassInfo& type, void* from, void* to) {
    for (const ClassInfo* info : type.lineage) {
        for (const Member& field : info->members) {
            const bool isCopied = field.access & Authored && field.get && field.type->kind != Kind::Callback;
            if (isCopied) field.set(to, Duplicate(field.get(from)));
        }
    }
}

Value AuthoredCopy::Duplicate(Value value) {
    switch (value.GetKind()) {
        case Kind::Object: {
            const auto clone = clones.find(value.GetObject().Get());
            return clone != clones.end() ? Value(Ref<Object>(clone->second)) : value;
        }
        case Kind::Record: return DuplicateRecord(std::move(value));
        case Kind::List: {
            Value::List list = value.GetList();
            for (Value& element : list) element = Duplicate(element);
            return Value(std::move(list));
        }
        case Kind::Map: {
            Value::Map map = value.GetMap();
            // Keys are left as they are.
            for (auto& entry : map) entry.second = Duplicate(entry.second);
            return Value(std::move(map));
        }
        default: return value;
    }
}

Value AuthoredCopy::DuplicateRecord(Value record) {
    const ClassInfo& type = *record.InstanceClass();
    if (!type.newRecord) return record;
    const auto known = recordClones.find(record.Identity());
    if (known != recordClones.end()) return known->second.GetList().back();

    // The original is kept beside its clone, so that no later record takes its address.
    Value clone = type.MakeRecord();
    // Entered before the fields are copied, so that a record leading back to itself finds its
    // clone instead of recursing without end.
    recordClones.emplace(record.Identity(), Value::List{record, clone});
    CopyFields(type, record.Self(), clone.Self());
    return clone;
}

} // namespace vorpel
