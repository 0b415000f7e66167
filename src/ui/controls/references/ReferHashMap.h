#pragma once

#include <unordered_map>

#include "engine/world/Behaviour.h"

namespace vorpel {

struct ReferHashMapKeyValue final : Record {
    static void Describe(Class<ReferHashMapKeyValue, Record>& c);

    static inline Static<std::vector<std::string>> allTypeString{{"string", "int", "float", "bool"}};

    std::string type = "string";
    std::string key = "tmp";
    std::string stringValue = "tmp";
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

/// Authored settings that scripts read by key.
class ReferHashMap final : public Behaviour {
public:
    static void Describe(Class<ReferHashMap, Behaviour>& c);

    /// The number of an "int" entry, and the text of a "string", "float" or "bool" one, which scripts convert.
    /// It sees `values` as they were at the first call.
    Value Get(const std::string& n);

    std::vector<std::shared_ptr<ReferHashMapKeyValue>> values;

private:
    void BuildCache();

    std::optional<std::unordered_map<std::string, std::shared_ptr<ReferHashMapKeyValue>>> cache;
};

} // namespace vorpel
