#include "ui/controls/references/ReferHashMap.h"

namespace vorpel {

void ReferHashMapKeyValue::Describe(Class<ReferHashMapKeyValue, Record>& c) {
    c.Constructor<>();
    c.Field<&ReferHashMapKeyValue::allTypeString>("allTypeString");
    c.Field<&ReferHashMapKeyValue::type>("type", Authored | Scripted);
    c.Field<&ReferHashMapKeyValue::key>("key", Authored | Scripted);
    c.Field<&ReferHashMapKeyValue::stringValue>("stringValue", Authored | Scripted);
    c.Field<&ReferHashMapKeyValue::floatValue>("floatValue", Authored | Scripted);
    c.Field<&ReferHashMapKeyValue::intValue>("intValue", Authored | Scripted);
    c.Field<&ReferHashMapKeyValue::boolValue>("boolValue", Authored | Scripted);
}
VORPEL_REGISTER(ReferHashMapKeyValue);

void ReferHashMap::Describe(Class<ReferHashMap, Behaviour>& c) {
    c.Field<&ReferHashMap::values>("values", Authored | Scripted);
    c.Method<&ReferHashMap::Get>("Get");
}
VORPEL_REGISTER(ReferHashMap);

Value ReferHashMap::Get(const std::string& n) {
    if (!cache) BuildCache();
    if (const auto found = cache->find(n); found != cache->end()) {
        const ReferHashMapKeyValue& entry = *found->second;
        if (entry.type == "int") return entry.intValue;
        if (entry.type == "string" || entry.type == "float" || entry.type == "bool") return entry.stringValue;
    }
    Log::Error("Cant Find ReferHashMapKeyValue Key Error {}", n);
    return {};
}

void ReferHashMap::BuildCache() {
    cache.emplace();
    for (const auto& entry : values) {
        if (entry && !cache->emplace(entry->key, entry).second) {
            Log::Error("Duplicate ReferHashMapKeyValue Key Error {}", entry->key);
        }
    }
}

} // namespace vorpel
