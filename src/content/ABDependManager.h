#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace vorpel {

class AppConfig;

/// The load list of every package in a manifest, by file name.
class ABDependManager {
public:
    explicit ABDependManager(const AppConfig& manifest);

    bool Contains(const std::string& fileName) const { return loadLists.contains(fileName); }

    /// Names each package once, the one asked for among them. Null, with an error line, for an unknown name.
    const std::vector<std::string>* GetDepends(const std::string& fileName) const;

    /// The name that a package's file name was made from. A hex form that cannot be read back is given as it is.
    static std::string LogicalNameOf(const std::string& fileName);

private:
    std::unordered_map<std::string, std::vector<std::string>> loadLists;
};

} // namespace vorpel
