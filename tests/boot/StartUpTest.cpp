/*
 * Boots packed games and checks the start-up from the choice of content to the launcher script,
 * then restarts. Most tests write sources, pack them, launch and await the scripts; the update
 * tests pack a second build called "other" and install it over the first. The expected errors show
 * which stage gave up, and Begin::HasFailed whether the start-up ended there. Throughout, the
 * application's version is 1.2.9.
 */
#include "boot/Begin.h"
#include "content/AppConfig.h"
#include "content/HexFileName.h"
#include "engine/assets/PackageFile.h"
#include "engine/io/Ed25519.h"
#include "engine/io/Files.h"
#include "engine/world/Scene.h"
#include "support/GameTest.h"

namespace vorpel {
namespace {

using testing::Contains;

class StartUp : public GameTest {
protected:
    // The frame lets the requested restart happen; without it the wait could be satisfied by the
    // old scripts.
    void Restart() {
        Run("LuaHelper.ReStart()");
        Frames();
        AwaitScripts();
    }

    // Downloaded content lies under the first folder and the content that came with the
    // application under the second. File names are the same in both.
    const std::string updates = "data/616e64726f6964/";
    const std::string shipped = "app/streaming/616e64726f6964/";
};

TEST_F(StartUp, RunsThePackageThenTheLauncherAndServesModulesByTheirDottedNames) {
    // The result shows the order. The macro script runs as chunk "tmp" while RELEASE is still nil,
    // the launcher then sees it true, and the module loads despite the byte order mark at its
    // start.
    Write({{"macro.lua", "seen = tostring(RELEASE) .. ' ' .. debug.getinfo(1).source"},
           {"scripts/launcher.lua", "seen = seen .. ' ' .. tostring(RELEASE) .. ' ' .. require 'a.b'"},
           {"scripts/a/b.lua", "\xEF\xBB\xBFreturn debug.getinfo(1).source"}});
    Boot();
    EXPECT_FALSE(Begin::HasFailed());
    EXPECT_EQ(Eval<std::string>("seen"), "nil tmp true @scripts/a/b.lua");
    EXPECT_THAT(ErrorOf("require 'a/b'"), HasSubstr("a/b not found"));
    EXPECT_TRUE(Eval<bool>("Begin == nil and Atlas == nil and Vorpel.LuaSvrGameObject ~= nil"));
    EXPECT_NE(Scene::Find("UnityDispatcher"), nullptr);
}

TEST_F(StartUp, ReportsTheResolutionScaledDownToTheReference) {
    Pack();
    // The larger screen shrinks by 1600/1920, which takes 1080 to 900. The smaller one is reported
    // as it is, not scaled up.
    for (const auto& [size, line] : {std::pair{glm::ivec2(1080, 1920), "SetResoulution:(900.00, 1600.00)"},
                                     std::pair{glm::ivec2(720, 1280), "SetResoulution:(720.00, 1280.00)"}}) {
        Launch();
        display->size = size;
        AwaitScripts();
        EXPECT_THAT(log.Take(LogLevel::Info), Contains(line));
    }
}

TEST_F(StartUp, WipesUpdatesThatDoNotSuitTheApplication) {
    Pack();
    // Version parts compare as numbers: 1.2.10 is newer than 1.2.9, though it sorts before it as
    // text. An older update goes, and so does one with another middle number.
    for (const auto& [version, isKept] :
         {std::pair{"1.2.10", true}, {"1.2.9", true}, {"1.2.8", false}, {"1.3.15", false}}) {
        Set("content_version", version);
        Pack("other");
        log.Take(LogLevel::Warn);
        InstallUpdate("other");
        Launch();
        AwaitScripts();
        EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), isKept ? version : "1.2.9");
        EXPECT_NE(Files::List(folder / updates).empty(), isKept) << version;
    }
}

TEST_F(StartUp, StopsWhenTheShippedContentDoesNotSuitEither) {
    Set("content_version", "1.2.8");
    Boot();
    // Further frames show that the start-up stays stopped and does not make a Lua state later.
    Frames(5);
    log.ExpectWarning("game.json");
    log.ExpectError("version 1.2.8 does not suit the application's version 1.2.9");
    EXPECT_TRUE(Begin::HasFailed());
    EXPECT_EQ(LuaState::Current(), nullptr);
}

TEST_F(StartUp, NamesTheShippedFileThatIsMissingOrCut) {
    struct Case {
        std::string file;
        std::string furtherLine;
        bool goesOn;
    };
    // Losing atlas_relative is logged but the game goes on; the other two files end the start-up.
    const Case cases[] = {
        {shipped + PackageFileName("atlas_relative"), "Can not read atlas_relative, app can not run any more!", true},
        {shipped + PackageFileName("appconfig"), "Can not read app config, app can not run any more!", false},
        {"app/streaming/macro.bytes", "", false},
    };
    for (const Case& each : cases) {
        for (const bool isCut : {true, false}) {
            // Packing again restores the file that the previous round cut or removed.
            Pack();
            folder.Write(each.file, folder.Read(each.file).substr(0, 15));
            if (!isCut) Files::Remove(folder / each.file);
            Launch();
            AwaitScripts();
            log.ExpectError(each.file);
            if (!each.furtherLine.empty()) log.ExpectError(each.furtherLine);
            // Not-equal is meant: the start-up must have failed exactly where the case does not go
            // on.
            EXPECT_NE(Begin::HasFailed(), each.goesOn) << each.file;
        }
    }
}

TEST_F(StartUp, AScriptErrorEndsItAndLeavesTheHostUp) {
    Write({{"macro.lua", "before = 1\nerror('no macros')"}, {"scripts/launcher.lua", "after = 1"}});
    Boot();
    log.ExpectError(":2: no macros");
    EXPECT_TRUE(Begin::HasFailed());
    // The line before the error has taken effect, but RELEASE is not set and the launcher does not
    // run.
    EXPECT_TRUE(Eval<bool>("before == 1 and RELEASE == nil and after == nil"));
}

TEST_F(StartUp, ADownloadedScriptRunsOnlyWhenAManifestVouchesForIt) {
    Write({{"scripts/news.lua", "return 'old'"}});
    Pack();
    Write({{"scripts/news.lua", "return 'new'"}});
    Set("content_version", "1.2.10");
    Pack("other");
    Launch();
    AwaitScripts();

    const std::string file = ScriptFileName("news");
    // The script arrives without its manifest, so the shipped one runs and the refusal is logged.
    folder.Write(updates + file, folder.Read("other/update/" + file));
    EXPECT_EQ(Eval<std::string>("dofile 'news'"), "old");
    log.ExpectError(file);

    InstallUpdate("other");
    // The manifest counts as soon as it is installed, without a restart, while the loaded
    // configuration keeps the version it started with.
    EXPECT_EQ(Eval<std::string>("dofile 'news'"), "new");
    EXPECT_EQ((*AppConfig::instance)->version, "1.2.9");

    // One extra byte means the file no longer matches its manifest, so the shipped script is used
    // again.
    folder.Write(updates + file, folder.Read(updates + file) + "x");
    EXPECT_EQ(Eval<std::string>("dofile 'news'"), "old");
    log.ExpectError(file);
}

TEST_F(StartUp, ADownloadedManifestThatDoesNotLoadOrIsNotVouchedForGoesWithTheUpdate) {
    Write({{"scripts/news.lua", "return 'shipped'"}});
    Pack();
    Write({{"scripts/news.lua", "return 'downloaded'"}});
    Set("content_version", "1.2.10");
    Pack("other");

    const std::string manifest = updates + PackageFileName("appconfig");
    // Signs whatever bytes it is given, which lets a case pair a signature with a manifest that it
    // was not made for.
    const auto sign = [&](const std::string& key, const std::string& bytes) {
        const Ed25519::Signature signature = Ed25519::Sign(key, AsBytes(bytes));
        folder.Write(updates + "617070636f6e666967.sig", AsText(signature));
    };
    AssetFiles atOdds{{"appconfig", "appconfig.asset"}};
    atOdds.content = CopyBytes(R"({"class": "AppConfig", "version": "1.2.10", "depends": {"abs": ["61.ab"]}})");
    const std::string packageAtOdds(AsText(PackageFile::Write({&atOdds, 1})));
    const std::string otherKey = Ed25519::MakePrivateKey();

    // The first two cases sign the damaged manifest with the right key, so that loading it is what
    // fails. The other three leave the manifest whole and spoil the signature: it is missing, made
    // with another key, or made for other bytes.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             folder.Write(manifest, folder.Read(manifest).substr(0, 15));
             sign(SigningKey(), folder.Read(manifest));
         },
         "is no content package"},
        {[&] {
             folder.Write(manifest, packageAtOdds);
             sign(SigningKey(), packageAtOdds);
         },
         "differ in length"},
        {[&] { Files::Remove(folder / updates / "617070636f6e666967.sig"); },
         "the update is not signed, so it is refused"},
        {[&] { sign(otherKey, folder.Read(manifest)); }, "does not hold for it, so the update is refused"},
        {[&] { sign(SigningKey(), packageAtOdds); }, "does not hold for it, so the update is refused"},
    };
    for (const auto& [damage, reason] : cases) {
        // Each case starts from a whole update, because the one before must have emptied the
        // folder.
        InstallUpdate("other");
        damage();
        Launch();
        AwaitScripts();
        log.ExpectError(reason);
        log.ExpectError(manifest + ": the update is dropped, and the game starts on the content that it shipped with");
        EXPECT_FALSE(Begin::HasFailed()) << reason;
        EXPECT_EQ(Eval<std::string>("AppConfig.instance.version .. ' ' .. dofile 'news'"), "1.2.9 shipped");
        EXPECT_THAT(Files::ListAll(folder / updates), testing::IsEmpty());
    }
}

TEST_F(StartUp, ARestartWithoutTheCameraTouchesNothing) {
    Write({{"resources/first.scene", R"({"objects": [{"name": "Start", "components": [{"class": "Begin"}]}]})"}});
    Boot();
    // Holding the state keeps its address from being reused, so equality below does mean the same
    // state.
    const auto state = LuaState::Current();
    EXPECT_THAT(ErrorOf("LuaHelper.ReStart()"), HasSubstr("Main Camera"));
    Frames(2);
    EXPECT_EQ(LuaState::Current(), state);
}

TEST_F(StartUp, FiveHundredRestartsLeaveNothingBehind) {
    // The launcher leaves things that could keep an old state alive: a coroutine still waiting, an
    // update listener and an object that both refer to.
    Write({{"macro.lua", "runs = (runs or 0) + 1"}, {"scripts/launcher.lua", R"(
        local thing = Engine.GameObject('Thing')
        coroutine.wrap(function() Engine.Yield(1000) print(thing) end)()
        LuaHelper.ListenUpdate(function() thing.name = 'Busy' end)
        function Touch() Engine.GameObject('Touched') end)"}});
    Boot();
    // Kept from the first state across all the restarts, to be called when that state is long
    // gone.
    const auto touch = Eval<Callback<void()>>("Touch");
    Restart();
    // Counted after one restart, so the baseline is a restarted game and not the first start.
    const size_t objects = ObjectStore::Count();
    for (int restart = 0; restart < 500; ++restart) {
        const std::weak_ptr<LuaState> former = LuaState::Current();
        Restart();
        // An expired pointer proves that nothing still owns the state before this restart.
        ASSERT_TRUE(former.expired());
    }
    EXPECT_EQ(ObjectStore::Count(), objects);
    // A global that survived would have counted up with every restart; 1 means that each begins
    // with a new state.
    EXPECT_EQ(Eval<int>("runs"), 1);
    // The call must do nothing at all: no crash, and no object in the present scene.
    touch();
    EXPECT_EQ(Scene::Find("Touched"), nullptr);
}

} // namespace
} // namespace vorpel
