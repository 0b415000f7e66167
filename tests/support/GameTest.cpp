#include "support/GameTest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "boot/Begin.h"
#include "cli/GameSettings.h"
#include "cli/Packer.h"
#include "content/AssetBundlePathDefine.h"
#include "content/HTTPLoader.h"
#include "core/QuickAcessUtils.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {

void GameTest::SetUp() {
    game = Json::Parse(R"({"name": "Test", "identifier": "org.example.test", "version": "1.2.9",
        "keys": {"script_package": "SAMPLE001", "script_file": "SAMPLE", "table_store": "samples",
                 "debug_code": "12345678", "seed_mask": 305419896, "pre_hello_seed": 1}})");
    Set("content_version", "1.2.9");
    Set("account", Json::Object{{"appid", "1001"}, {"clientkey", "example"}});
    Set("logdata_url", Json::Array{trackingHost.Url()});
    trackingHost.Serve("/api/stat/prelogin", "ok");
    Write({{"scripts/launcher.lua", ""}});
}

void GameTest::Write(const SourceFiles& files) {
    for (const auto& [path, content] : files) folder.Write("source/" + path, content);
}

void GameTest::Set(std::string_view setting, Json value) {
    game.Set(setting, std::move(value));
    Write({{"game.json", game.Write()}});
}

void GameTest::Pack(const std::string& into) {
    EndWorld();
    PackGame(folder / "source", folder / into);
}

void GameTest::Configure(Settings& settings, Devices&) {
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
    const ScopeExit restore([&] {
        if (*HTTPLoader::timeout == endlessTimeout) HTTPLoader::timeout = timeout;
    });
    EXPECT_TRUE(FramesUntil([] { return LuaState::Current() || Begin::HasFailed(); }, frameTime));
}

void GameTest::InstallUpdate(const std::string& from) {
    const Path content = folder / "data" / AssetBundlePathDefine::platformHexName();
    EXPECT_TRUE(QuickAcessUtils::CopyDirectory(folder / from / "update", content, false));
}

Outcome GameTest::Vorpel(const std::vector<std::string>& arguments) const {
    std::vector<char*> words{const_cast<char*>(VORPEL_PROGRAM)};
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "log.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t process = 0;
    const int failure = posix_spawn(&process, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (failure || waitpid(process, &status, 0) != process) throw Error("{} cannot be run", VORPEL_PROGRAM);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), folder.Read("log.txt")};
}

Outcome GameTest::Play(std::vector<std::string> options) const {
    options.insert(options.begin(), {"run", "app", "--data", "data", "--headless", "--step", "0.02"});
    return Vorpel(options);
}

} // namespace vorpel
