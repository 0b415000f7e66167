#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/object/Object.h"

namespace vorpel {

/// What the application was packed and started with.
struct Settings {
    std::string name;
    std::string identifier;
    std::string version;
    std::filesystem::path appFolder;
    std::filesystem::path dataFolder;

    /// The keys and codes that shipped or stored data was made with. Numbers are in decimal.
    std::map<std::string, std::string, std::less<>> keys;
};

/// The running application.
class Application {
public:
    static void Describe(Class<Application>& c);

    static const std::string& Name();
    static const std::string& Identifier();
    static const std::string& Version();

    static std::string DataPath();
    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();

    /// These throw, naming the setting, when it is missing or no number.
    static const std::string& Key(std::string_view name);
    static std::uint32_t NumericKey(std::string_view name);

    /// The application ends after this frame. The first status given stands.
    static void Quit(int status = 0);

    /// None until somebody has asked to quit.
    static std::optional<int> ExitStatus();
};

} // namespace vorpel
