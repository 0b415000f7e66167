#pragma once

#include "engine/base/Json.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"

namespace vorpel {

/// A game's "game.json".
struct GameSettings {
    static constexpr std::string_view fileName = "game.json";

    struct Account {
        std::string appId;
        std::string clientKey;
    };

    /// Throws, naming the file and the setting.
    static GameSettings Read(const Path& file);

    Path file;
    Settings application; ///< Without its folders.
    std::string contentVersion;
    std::optional<std::string> channel;
    std::vector<std::string> trackingHosts;
    std::vector<std::string> remotes;
    std::vector<std::string> mediators;
    std::vector<std::string> configModules;
    std::optional<Account> account;
    std::optional<Path> signingKey; ///< The file of the private key that signs updates.
};

/// The settings that a packed game carries for the program, which also mark its folder as one.
class AppSettings {
public:
    static constexpr std::string_view fileName = "vorpel.json";

    static void Write(const Settings& settings, const Path& appFolder);

    /// All but the data folder. Throws, naming the file and the setting.
    static Settings Read(const Path& appFolder);
};

} // namespace vorpel
