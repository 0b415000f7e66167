#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/Files.h"

namespace vorpel {

/// Small settings by name, kept in a JSON file. A value is read only as the type that it was set with.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// A missing file gives no values; so does a damaged one, with a warning.
    explicit Preferences(Path file);

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) const { return values.contains(key); }
    /// Throws for a number that is not finite.
    void Set(std::string key, Value value);
    void Remove(const std::string& key);
    void Clear();

    /// Replaces the file in one step, if anything has changed. A failure is logged.
    void Save();

private:
    Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

} // namespace vorpel
