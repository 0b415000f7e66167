/*
 * Writes a small game's source into the test's folder, packs it, and starts it inside the test
 * process or as a separate program. Changes made by `Write` and `Set` reach the game only through
 * a later `Pack`, and `Launch` needs a packed "app" to read its settings from. `AwaitScripts` then
 * steps the frames until the scripts are up.
 */
#include "support/GameTest.h"

#include "boot/Begin.h"
#include "cli/GameSettings.h"
#include "cli/Packer.h"
#include "content/AssetBundlePathDefine.h"
#include "content/HTTPLoader.h"
#include "core/storage/QuickAcessUtils.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Ed25519.h"
#include "support/ChildProcess.h"

namespace vorpel {

void GameTest::SetUp() {
    game = Json::Parse(R"({"name": "Test", "identifier": "org.example.test", "version": "1.2.9",
        "keys": {"script_package": "SAMPLE001", "script_file": "SAMPLE", "table_store": "samples",
                 "debug_code": "12345678", "seed_mask": 305419896, "pre_hello_seed": 1}})");
    Set("content_version", "1.2.9");
    Set("account", Json::Object{{"appid", "1001"}, {"clientkey", "example"}});
    // The port is known only once the host is listening, so this address cannot stand in the text
    // above.
    Set("logdata_url", Json::Array{trackingHost.Url()});
    trackingHost.Serve("/api/stat/prelogin", "ok");
    folder.Write("signing-key.pem", Ed25519::MakePrivateKey());
    // The key lies beside "source", not in it.
    Set("signing_key", "../signing-key.pem");
    Write({{"scripts/launcher.lua", ""}});
}

void GameTest::Write(const SourceFiles& files) {
    for (const auto& [path, content] : files) folder.Write("source/" + path, content);
}

void GameTest::Set(std::string_view setting, Json value) {
    game.Set(setting, std::move(value));
    // Rewrites the whole file from `game`, so a "game.json" passed to `Write` lasts only until the
    // next `Set`.
    Write({{"game.json", game.Write()}});
}

void GameTest::Pack(const std::string& into) {
    EndWorld();
    PackGame(folder / "source", folder / into);
}

void GameTest::Configure(Settings& settings, Devices&) {
    // Reading the packed settings replaces the whole object, so the data folder it came with is
    // carried across.
    const Path data = settings.dataFolder;
    settings = AppSettings::Read(settings.appFolder);
    settings.dataFolder = data;
}

void GameTest::Launch() {
    MakeWorld();
    Begin::Launch();
}

void GameTest::Boot() {
    Pack();
    Launch();
    AwaitScripts();
}

void GameTest::AwaitScripts() {
    constexpr int endlessTimeout = std::numeric_limits<int>::max();
    // Stepped time would outrun the real answer to the start-up's report.
    const int timeout = std::exchange(*HTTPLoader::timeout, endlessTimeout);
    // Puts the old timeout back only if the endless one is still in place, so that a value set
    // during start-up survives.
    const ScopeExit restore([&] {
        if (*HTTPLoader::timeout == endlessTimeout) HTTPLoader::timeout = timeout;
    });
    // A failed start-up also ends the wait and passes this check, so a test that needs the scripts
    // must look for them itself.
    EXPECT_TRUE(FramesUntil([] { return LuaState::Current() || Begin::HasFailed(); }, frameTime));
}

void GameTest::InstallUpdate(const std::string& from) {
    const Path content = folder / "data" / AssetBundlePathDefine::platformHexName();
    EXPECT_TRUE(QuickAcessUtils::CopyDirectory(folder / from / "update", content, false));
}

Outcome GameTest::Vorpel(const std::vector<std::string>& arguments) const {
    std::vector command{ChildProcess::Vorpel()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess program(command, folder / "log.txt");
    // Braced values are worked out from left to right: the program has ended before its log is
    // read.
    return {program.Wait(), program.Log()};
}

Outcome GameTest::Play(std::vector<std::string> options) const {
    // The fixed words go in front, so the caller's options follow them on the command line.
    options.insert(options.begin(), {"run", "app", "--data", "data", "--headless", "--step", "0.02"});
    return Vorpel(options);
}

} // namespace vorpel
