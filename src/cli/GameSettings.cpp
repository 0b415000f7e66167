/*
 * Reads a game's "game.json" and the smaller "vorpel.json" of a packed game, and writes the
 * latter. Both readers pass through `ReadApplication`, so what `AppSettings::Write` puts down has
 * to satisfy the same checks when the packed game is read again. The small readers throw with the
 * name of the setting, and `Within` around them adds the object or the file that it stands in.
 * Doubts that do not stop a game from being packed, such as an unknown setting, are logged as
 * warnings instead.
 */
#include "cli/GameSettings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "content/UpdateSignature.h"
#include "content/Version.h"
#include "engine/base/Log.h"
#include "engine/base/Within.h"

namespace vorpel {
namespace {

// These lists drive the reading of both files and the writing of one. A name added here becomes
// required at once, and games packed before lack it and are refused.
constexpr std::array textKeys{"script_package", "script_file", "table_store", "debug_code"};
constexpr std::array numericKeys{"seed_mask", "pre_hello_seed"};
// Used for the warning about unknown settings alone. A setting that `ReadGame` or `Read` takes has
// to stand here too, or a correct file is warned about.
constexpr std::array<std::string_view, 12> knownSettings{"name",    "identifier",  "version",     "content_version",
                                                         "channel", "logdata_url", "remotes",     "account",
                                                         "keys",    "mediators",   "lua_configs", "signing_key"};

using Texts = std::vector<std::string>;

std::string RequiredText(const Json& json, std::string_view name) {
    auto text = json.Get<std::string>(name);
    if (text.empty()) throw Error("\"{}\" is empty", name);
    return text;
}

// The `Version` is built for the error it may throw and then dropped; the text is what is kept.
std::string RequiredVersion(const Json& json, std::string_view name) {
    std::string text = RequiredText(json, name);
    Within(fmt::format("\"{}\"", name), [&] { return Version(text); });
    return text;
}

/// It names the data folder.
std::string RequiredIdentifier(const Json& json) {
    std::string identifier = RequiredText(json, "identifier");
    // The parameter is an `unsigned char` because `std::isalnum` is undefined for negative values,
    // which the bytes of UTF-8 text can be in a plain `char`.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    // With no slash and no leading dot, the result is one plain folder name: "org.example.game"
    // passes, while "..", ".hidden" and "a/b" are refused.
    if (identifier.starts_with('.') || !std::all_of(identifier.begin(), identifier.end(), isPlain)) {
        throw Error("\"identifier\" must be like \"org.example.game\", and is \"{}\"", identifier);
    }
    return identifier;
}

/// Signed or unsigned.
std::string RequiredWord(const Json& json, std::string_view name) {
    const auto number = json.Get<std::int64_t>(name);
    // The range runs from -2147483648 to 4294967295, so -1 and 4294967295 both pass and stay
    // different texts, while 4294967296 is refused.
    if (!std::in_range<std::int32_t>(number) && !std::in_range<std::uint32_t>(number)) {
        throw Error("\"{}\" does not fit into 32 bits", name);
    }
    return std::to_string(number);
}

Settings ReadApplication(const Json& json) {
    Settings settings{.name = RequiredText(json, "name"),
                      .identifier = RequiredIdentifier(json),
                      .version = RequiredVersion(json, "version")};
    const Json& keys = json.At("keys");
    Within("\"keys\"", [&] {
        for (const char* name : textKeys) settings.keys[name] = RequiredText(keys, name);
        for (const char* name : numericKeys) settings.keys[name] = RequiredWord(keys, name);
    });
    return settings;
}

GameSettings::Account ReadAccount(const Json& json) {
    return {json.Get<std::string>("appid"), json.Get<std::string>("clientkey")};
}

GameSettings ReadGame(const Json& json) {
    // The four lists are optional and empty by default. The name, the identifier, both versions
    // and the keys have to be there.
    GameSettings game{.application = ReadApplication(json),
                      .contentVersion = RequiredVersion(json, "content_version"),
                      .trackingHosts = json.Get<Texts>("logdata_url", {}),
                      .remotes = json.Get<Texts>("remotes", {}),
                      .mediators = json.Get<Texts>("mediators", {}),
                      .configModules = json.Get<Texts>("lua_configs", {})};
    // A missing channel stays unset, which differs from one given as an empty text.
    if (json.Has("channel")) game.channel = json.Get<std::string>("channel");
    if (const Json* account = json.Find("account")) {
        game.account = Within("\"account\"", [&] { return ReadAccount(*account); });
    }
    return game;
}

Json ParseFile(const Path& file) {
    const std::string text = Files::ReadText(file);
    return Within(file.native(), [&] { return Json::Parse(text); });
}

} // namespace

GameSettings GameSettings::Read(const Path& file) {
    const Json json = ParseFile(file);
    GameSettings game = Within(file.native(), [&] { return ReadGame(json); });
    game.file = file;
    // A missing key and an explicit null both leave `signingKey` unset.
    if (const Json* key = json.Find("signing_key"); key && !key->IsNull()) {
        // A relative path counts from the folder of "game.json", not from the working folder; an
        // absolute one replaces that folder.
        game.signingKey =
            file.parent_path() / Within(file.native(), [&] { return json.Get<std::string>("signing_key"); });
    }
    for (const auto& member : json.AsObject()) {
        if (std::find(knownSettings.begin(), knownSettings.end(), member.first) != knownSettings.end()) continue;
        Log::Warn("{}: there is no setting \"{}\"", file.native(), member.first);
    }
    // Neither `Version` is new to the parser here, as `RequiredVersion` has already built one from
    // each text.
    if (!Version(game.contentVersion).Suits(Version(game.application.version))) {
        Log::Warn("{}: the content does not suit this \"version\", and can only update another", file.native());
    }
    return game;
}

void AppSettings::Write(const Settings& settings, const Path& appFolder) {
    Json keys;
    for (const char* name : textKeys) keys.Set(name, settings.keys.at(name));
    // The text goes back to a JSON number, since `RequiredWord` reads an integer.
    for (const char* name : numericKeys) keys.Set(name, Json::Parse(settings.keys.at(name)));
    // `at` throws when the public key is absent, so `PackGame` sets it before the packer writes
    // this file.
    keys.Set(UpdateSignature::keyName, settings.keys.at(std::string(UpdateSignature::keyName)));
    const Json json = Json::Object{
        {"name", settings.name}, {"identifier", settings.identifier}, {"version", settings.version}, {"keys", keys}};
    Files::Write(appFolder / fileName, json.WriteIndented());
}

Settings AppSettings::Read(const Path& appFolder) {
    const Path file = appFolder / fileName;
    if (!Files::IsFile(file)) throw Error("{} is no packed game: {} is missing", appFolder.native(), file.native());
    const Json json = ParseFile(file);
    Settings settings = Within(file.native(), [&] {
        Settings application = ReadApplication(json);
        // Without it, the game takes no update.
        if (const Json* key = json.At("keys").Find(UpdateSignature::keyName)) {
            application.keys[std::string(UpdateSignature::keyName)] = key->AsString();
        }
        return application;
    });
    // The folder comes from the caller and is not in the file, so a packed game can be moved.
    settings.appFolder = appFolder;
    return settings;
}

} // namespace vorpel
