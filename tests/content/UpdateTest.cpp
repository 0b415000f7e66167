/*
 * Packs several editions of a small game, serves one as an update and lets a script in the running
 * game download, install and restart into it. The tests then read the global shown, which names
 * the edition of the script and of the content in use. They cover the normal path, signatures that
 * do not hold, single files that do not fit the manifest, and processes killed while installing or
 * downloading. After a restart there may be no Lua state for some frames, so waiting conditions
 * test LuaState::Current() before they evaluate anything.
 */
#include <csignal>
#include <random>
#include <set>

#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/ContentInstall.h"
#include "content/HexFileName.h"
#include "engine/io/Ed25519.h"
#include "engine/io/Files.h"
#include "support/FileOperationKill.h"
#include "support/GameTest.h"
#include "support/HttpHost.h"

namespace vorpel {
namespace {

// Download compares the served manifest with the running one and fetches the listed files into a
// temporary folder; the counter left calls done after the last of them. The install step verifies
// that folder, copies it to its final place, clears up and restarts. Passing false skips the
// verification, which lets tests reach the checks made at the next start. The globals refused and
// Install exist for the tests to read and call.
constexpr auto updateScript = R"(
    local folder = AssetBundlePathDefine.downloadTmpPath

    local function install(verifies)
        if verifies ~= false and not AppConfig.VerifyAssets(folder) then
            refused = true
            return
        end
        assert(LuaHelper.CopyDirectory(folder, AssetBundlePathDefine.deCompressPath))
        LuaHelper.CheckDirectory(folder, true)
        LuaHelper.ReStart()
    end

    function Download(hosts, done)
        HTTPLoader.LoadAssetBundle(hosts, AssetBundleManager.GetHexABName('appconfig.ab'), function(package)
            local files = AppConfig.instance:Compare(package:LoadAsset('appconfig', AppConfig)).files
            package:Unload(true)
            local left = #files
            for _, file in ipairs(files) do
                HTTPLoader.DownloadTo(hosts, file, LuaHelper.PathCombine(folder, file), function()
                    left = left - 1
                    if left == 0 then done() end
                end, error)
            end
        end, error)
    end

    function Update(hosts, verifies)
        Download(hosts, function() install(verifies) end)
    end

    Install = install)";

// WriteEdition overwrites the sources of the game, so an edition has to be packed before the next
// one is written. The file unchanged.txt is equal in all editions and should therefore never be
// part of a download.
struct Updating : GameTest {
    void WriteEdition(const std::string& edition) {
        Write({{"scripts/edition.lua", "return '" + edition + " script'"},
               {"content/news.txt", edition + " content"},
               {"content/unchanged.txt", "always"},
               {"scripts/update.lua", updateScript},
               {"scripts/launcher.lua", R"(require 'update'
                    Loader.LoadAsset('news', function(news) shown = require 'edition' .. ', ' .. news.text end))"}});
    }

    HttpHost host;
};

TEST_F(Updating, AScriptFetchesWhatHasChangedAndRestartsIntoIt) {
    WriteEdition("new");
    // As plain text 1.2.10 would sort before 1.2.9, so this pair also shows that the parts are
    // compared as numbers.
    Set("content_version", "1.2.10");
    Pack("next");
    host.ServeFolder(folder / "next/update");
    WriteEdition("old");
    Set("content_version", "1.2.9");
    Boot();
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown == 'old script, old content'"); }));

    SetGlobal("hosts", std::vector{host.Url()});
    Run("Update(hosts)");
    ASSERT_TRUE(FramesUntil([&] { return LuaState::Current() && Eval<bool>("shown == 'new script, new content'"); }));
    EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), "1.2.10");

    // A multiset, because the manifest is fetched twice: once to compare it and once as one of the
    // changed files. The exact match also proves that unchanged was not requested.
    std::multiset<std::string> fetched;
    for (const auto& request : host.Requests()) fetched.insert(request.path.substr(1));
    EXPECT_THAT(fetched, testing::UnorderedElementsAre(PackageFileName("appconfig"), PackageFileName("appconfig"),
                                                       "617070636f6e666967.sig", PackageFileName("news"),
                                                       ScriptFileName("edition")));
}

TEST_F(Updating, AnUpdateThatTheGamesKeyDidNotSignRunsNoneOfItsCode) {
    folder.Write("other-key.pem", Ed25519::MakePrivateKey());
    // The new script would create this file as soon as it ran, so its absence shows that no such
    // code was executed.
    const std::string owned = (folder / "owned").native();
    const std::string signature = "next/update/617070636f6e666967.sig";
    for (const bool isForged : {false, true}) {
        WriteEdition("new");
        Write({{"scripts/edition.lua", "os.execute('touch " + owned + "') return 'new script'"}});
        Set("content_version", "1.2.10");
        Set("signing_key", "../other-key.pem");
        Pack("next");
        // Keeps the right length, so the signature is refused for its value. In the other pass it
        // is a well-formed one, made with another key.
        if (isForged) folder.Write(signature, std::string(Ed25519::Signature().size(), 'x'));
        HttpHost host;
        host.ServeFolder(folder / "next/update");
        Set("content_version", "1.2.9");
        Set("signing_key", "../signing-key.pem");
        WriteEdition("old");

        // With verification the script itself refuses and nothing is copied. Without it the update
        // is installed, and the next start has to drop it.
        for (const bool verifies : {true, false}) {
            Boot();
            ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown == 'old script, old content'"); }));
            SetGlobal("hosts", std::vector{host.Url()});
            SetGlobal("verifies", verifies);
            // The text shown is the same before and after this restart, so a changed Lua state is
            // the one sign that it took place.
            const auto former = LuaState::Current();
            Run("Update(hosts, verifies)");
            if (verifies) {
                ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("refused == true"); }));
            } else {
                ASSERT_TRUE(FramesUntil([&] {
                    return LuaState::Current() != former && LuaState::Current() &&
                           Eval<bool>("shown == 'old script, old content'");
                }));
                log.ExpectError("the update is dropped, and the game starts on the content that it shipped with");
            }
            log.ExpectError("does not hold for it, so the update is refused");
            EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), "1.2.9");
            EXPECT_FALSE(Files::IsFile(owned));
        }
    }
}

TEST_F(Updating, AFileThatTheSignedManifestDoesNotListAsItIsGoesUnusedAndTheShippedOneServes) {
    const std::string owned = (folder / "owned").native();
    WriteEdition("evil");
    Write({{"scripts/edition.lua", "os.execute('touch " + owned + "') return 'evil script'"}});
    // Packed just to obtain files with the same names as those of next but other contents. One of
    // them later replaces its counterpart, while the manifest and its signature stay those of
    // next.
    Pack("evil");
    WriteEdition("new");
    Set("content_version", "1.2.10");
    Pack("next");
    Set("content_version", "1.2.9");
    WriteEdition("old");

    struct Tampering {
        std::string file;
        std::string refusal;
        std::string shown;
    };
    const Tampering cases[] = {
        {ScriptFileName("edition"), "the manifest does not list this file of the module edition with its size and MD5",
         "old script, new content"},
        {PackageFileName("news"), "the manifest does not list this package with its size and MD5",
         "new script, old content"},
    };
    // Each case starts without installed data and with a fresh copy of the update, so exactly one
    // served file differs from the manifest.
    for (const Tampering& tampering : cases) {
        std::filesystem::remove_all(folder / "data");
        std::filesystem::remove_all(folder / "served");
        std::filesystem::copy(folder / "next/update", folder / "served");
        folder.Write("served/" + tampering.file, folder.Read("evil/update/" + tampering.file));
        HttpHost host;
        host.ServeFolder(folder / "served");

        Boot();
        ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown == 'old script, old content'"); }));
        SetGlobal("hosts", std::vector{host.Url()});
        const auto former = LuaState::Current();
        // Passing false skips the script's own check of the folder, so the altered file gets
        // installed and is judged when it is used.
        Run("Update(hosts, false)");
        ASSERT_TRUE(FramesUntil(
            [&] { return LuaState::Current() != former && LuaState::Current() && Eval<bool>("shown ~= nil"); }));
        EXPECT_EQ(Eval<std::string>("shown"), tampering.shown) << tampering.file;
        // The signed manifest is accepted, so the version is the new one although one file still
        // comes from the shipped game.
        EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), "1.2.10");
        log.ExpectError(AssetBundlePathDefine::deCompressPath() + "/" + tampering.file + ": " + tampering.refusal);
        EXPECT_FALSE(Files::IsFile(owned));
    }
}

TEST_F(Updating, AKillAtAnyFileOperationOfAnInstallLeavesTheOldContentOrTheNewAndTheUpdateRunsAgain) {
    if (!CanTraceChildren()) GTEST_SKIP() << "this machine lets no test trace its children";
    // Only version 1.2.10 downloads on its own. The shipped 1.2.9 and the final 1.2.11 run the
    // same launcher without fetching anything.
    const auto writeEdition = [&](const std::string& edition, const std::string& version) {
        WriteEdition(edition);
        Write({{"scripts/launcher.lua", R"(require 'update'
            Loader.LoadAsset('news', function(news) shown = require 'edition' .. ', ' .. news.text end)
            if AppConfig.instance.version == '1.2.10' then
                Download({')" + host.Url() + R"('}, function() downloaded = true end)
            end)"}});
        Set("content_version", version);
        Pack(edition == "shipped" ? "app" : edition);
    };
    writeEdition("installed", "1.2.10");
    writeEdition("next", "1.2.11");
    writeEdition("shipped", "1.2.9");
    host.ServeFolder(folder / "next/update");
    // Each pass needs the same start: version 1.2.10 installed over the shipped one, with 1.2.11
    // downloaded but not yet copied.
    const auto startOnInstalledEdition = [&] {
        std::filesystem::remove_all(folder / "data");
        InstallUpdate("installed");
        Launch();
        AwaitScripts();
        ASSERT_TRUE(FramesUntil(
            [&] { return Eval<bool>("downloaded == true and shown == 'installed script, installed content'"); }));
    };
    // Just the copying step, without the restart, as this is what gets killed. It throws when the
    // copy reports failure, so that a failed install does not pass for a finished one.
    const auto install = [&] {
        if (!Eval<bool>("LuaHelper.CopyDirectory(AssetBundlePathDefine.downloadTmpPath, "
                        "AssetBundlePathDefine.deCompressPath)")) {
            throw Error("the install failed");
        }
    };

    // Accepts two states after a kill: the old edition as a whole or the new one as a whole. Mixed
    // texts such as 'next script, installed content' fail. From the old state the launcher
    // downloads again and Install must complete, so both ways end at 1.2.11.
    const auto expectNextEdition = [&](int operation) {
        Launch();
        AwaitScripts();
        ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown ~= nil"); })) << operation;
        const std::string shown = Eval<std::string>("shown");
        EXPECT_TRUE(AppConfig::VerifyAssets(AssetBundlePathDefine::deCompressPath())) << operation;
        if (shown == "installed script, installed content") {
            ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("downloaded == true"); })) << operation;
            Run("Install()");
            const auto former = LuaState::Current();
            ASSERT_TRUE(FramesUntil([&] { return LuaState::Current() != former && LuaState::Current(); }));
            ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("shown ~= nil"); })) << operation;
        }
        EXPECT_EQ(Eval<std::string>("shown"), "next script, next content") << operation;
        EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), "1.2.11") << operation;
    };
    const auto recursively = std::filesystem::copy_options::recursive;

    int operation = 1;
    // Moves the kill one file operation further in each pass and ends when the install gets
    // through. With 30 operations, passes 1 to 30 are killed, pass 31 completes, and operation
    // ends at 32.
    for (bool isKilled = true; isKilled; ++operation) {
        startOnInstalledEdition();
        isKilled = KillAtFileOperation(operation, install);
        // Keeps the first state in which the copy is marked ready but not yet in place. It has to
        // be saved before expectNextEdition, whose launch would finish the install.
        if (isKilled && !Files::IsFolder(folder / "marked") &&
            Files::IsFile(folder / "data/616e64726f6964.install/ready")) {
            std::filesystem::copy(folder / "data", folder / "marked", recursively);
        }
        expectNextEdition(operation);
    }
    EXPECT_GT(operation, 20) << "an install makes more file operations than that";

    // The start that puts a whole copy in place may be killed as well, at any of its own file operations.
    ASSERT_TRUE(Files::IsFolder(folder / "marked"));
    operation = 1;
    for (bool isKilled = true; isKilled; ++operation) {
        // Finishing changes the data folder, so the saved state is put back before each pass.
        std::filesystem::remove_all(folder / "data");
        std::filesystem::copy(folder / "marked", folder / "data", recursively);
        isKilled =
            KillAtFileOperation(operation, [] { ContentInstall::Finish(AssetBundlePathDefine::deCompressPath()); });
        expectNextEdition(operation);
    }
    EXPECT_GT(operation, 5);
}

TEST_F(Updating, ADownloadGoesOnAfterItsProcessWasKilled) {
    std::string content(300000, 0);
    std::ranges::generate(content, std::mt19937(3));
    host.On("/big", [content](const HttpHost::Request& request) {
        // Answers from the requested offset on, but stops after 123456 bytes, so the 300000 bytes
        // cannot arrive in one response.
        HttpHost::Response response = HttpHost::Response::From(request.RangeStart(), content);
        response.cutAfter = 123456;
        response.stalls = true;
        return response;
    });
    // The game kills itself after 100000 new bytes, as long as it began below 200000; $PPID is the
    // game because os.execute starts a shell as its child. The first run thus begins at 0 and the
    // second at 100000 or more. The third begins at 200000 or more, is not killed and needs at
    // most 100000 bytes, which fit into one response.
    Write({{"scripts/launcher.lua", "local url = '" + host.Url("/big") + R"('
        local d = Engine.GameObject('downloader'):AddComponent(HTTPBreakPointLoader)
        d.url, d.to, d.suc = url, 'big', Engine.Application.Quit
        d:Init()
        local before = d.curSize
        d.progress = function()
            if before < 200000 and d.curSize >= before + 100000 then os.execute('kill -9 $PPID') end
        end
        d:BeginLoad())"}});
    Pack();

    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Play().status, -SIGKILL);
        // The final name must not appear before the download is complete. Until then the bytes are
        // in big.tmp, which has to be an exact beginning of the content for the next run to
        // continue it.
        EXPECT_FALSE(Files::IsFile(folder / "big"));
        EXPECT_TRUE(content.starts_with(folder.Read("big.tmp")));
    }
    ASSERT_EQ(Play().status, 0);
    // Compared inside EXPECT_TRUE, so a failure does not print 300000 random bytes.
    EXPECT_TRUE(folder.Read("big") == content);
}

} // namespace
} // namespace vorpel
