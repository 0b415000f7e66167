/*
 * Answers script lookups of authored settings from a map built at the first `Get`. `BuildCache`
 * indexes the entries by key, and `Get` picks the number or the text by the entry's type name. The
 * map shares the entry objects with `values`, so a changed value in an indexed entry is seen,
 * while an entry added or given another key later is not.
 */
#include "ui/controls/references/ReferHashMap.h"

namespace vorpel {

void ReferHashMapKeyValue::Describe(Class<ReferHashMapKeyValue, Record>& c) {
    c.Doc("One entry of a `ReferHashMap`: a key, a type name, and a value of each type, of which the type picks one.");
    c.Constructor<>().Doc("A new entry: a `string` named `tmp` whose text is `tmp`.");
    c.Field<&ReferHashMapKeyValue::allTypeString>("allTypeString")
        .Doc("The type names that an entry may have: `string`, `int`, `float` and `bool`.");
    c.Field<&ReferHashMapKeyValue::type>("type", Authored | Scripted)
        .Doc("The type name, one of `allTypeString`; it picks which value `ReferHashMap.Get` gives.");
    c.Field<&ReferHashMapKeyValue::key>("key", Authored | Scripted)
        .Doc("The name by which `ReferHashMap.Get` finds the entry.");
    c.Field<&ReferHashMapKeyValue::stringValue>("stringValue", Authored | Scripted)
        .Doc("The text that `Get` gives for the types `string`, `float` and `bool` alike; a script converts it.");
    c.Field<&ReferHashMapKeyValue::floatValue>("floatValue", Authored | Scripted)
        .Doc("A number kept with the entry, which `Get` does not give: a `float` entry answers with `stringValue`.");
    c.Field<&ReferHashMapKeyValue::intValue>("intValue", Authored | Scripted)
        .Doc("The whole number that `Get` gives for the type `int`.");
    c.Field<&ReferHashMapKeyValue::boolValue>("boolValue", Authored | Scripted)
        .Doc("A flag kept with the entry, which `Get` does not give: a `bool` entry answers with `stringValue`.");
}
VORPEL_REGISTER(ReferHashMapKeyValue);

void ReferHashMap::Describe(Class<ReferHashMap, Behaviour>& c) {
    c.Doc("Authored settings that scripts read by key.");
    c.Field<&ReferHashMap::values>("values", Authored | Scripted)
        .Doc("The entries; a key given twice is reported, and the first one is kept.");
    c.Method<&ReferHashMap::Get>("Get").Doc(
        "n",
        "The `intValue` of an `int` entry named `n`, or the `stringValue` of any other type; nil with an error line "
        "for an unknown key. It sees `values` as they were at the first call.");
}
VORPEL_REGISTER(ReferHashMap);

Value ReferHashMap::Get(const std::string& n) {
    if (!cache) BuildCache();
    if (const auto found = cache->find(n); found != cache->end()) {
        const ReferHashMapKeyValue& entry = *found->second;
        // Type names are compared exactly. An entry with another type name falls through to the
        // error below, just like an unknown key, and gives nil.
        if (entry.type == "int") return entry.intValue;
        if (entry.type == "string" || entry.type == "float" || entry.type == "bool") return entry.stringValue;
    }
    Log::Error("Cant Find ReferHashMapKeyValue Key Error {}", n);
    return {};
}

void ReferHashMap::BuildCache() {
    // Creates the map before the loop, so that even an empty `values` counts as built and `Get`
    // does not build again.
    cache.emplace();
    for (const auto& entry : values) {
        // Null entries are skipped. `emplace` does not overwrite, so of two entries with the key
        // `hp`, holding 10 and then 20, `Get` answers from the one with 10 and the other is
        // logged.
        if (entry && !cache->emplace(entry->key, entry).second) {
            Log::Error("Duplicate ReferHashMapKeyValue Key Error {}", entry->key);
        }
    }
}

} // namespace vorpel
