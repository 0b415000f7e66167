/*
 * Drives the script functions of HTTPLoader against an HttpHost and checks the answers, the stored
 * bytes and the log. Tests pass the callbacks ok and no, which append to the global heard, so the
 * order and number of answers can be read from one string. Advance moves the game's clock by hand,
 * which lets a test reach a time limit at an exact point. Settings such as retryCount stay changed
 * for the later calls of the same test.
 */
#include "core/registry/SingtonMng.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

struct HostLists : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        host.Serve("/good/file", "content");
        host.On("/silent/file", [](auto&) { return HttpHost::Response::Silence(); });
        SetGlobal("web", host.Url("/"));
        SetGlobal("dead", HttpHost::DeadUrl());
        // Appending rather than overwriting makes a surplus answer visible: a request that ends
        // twice leaves 'okok' or 'okno'.
        Run(R"(heard = ''
               function ok(value) got = value; heard = heard .. 'ok' end
               function no() heard = heard .. 'no' end)");
    }

    /// Waits, with the game's clock standing still, for the next answer.
    std::string Answer() {
        EXPECT_TRUE(FramesUntil([&] { return Eval<bool>("heard ~= ''"); }));
        // Empties heard while reading it, so the next call waits for a new answer.
        return Lua().DoString("local all = heard; heard = ''; return all").GetText();
    }

    HttpHost host;
};

TEST_F(HostLists, TriesEachHostThreeTimesAndAnswersOnce) {
    // The slash that ends 'bad/' and the one that starts '/file' are joined into one, as the
    // warning for /bad/file shows.
    Run("HTTPLoader.LoadString({dead, web .. 'bad/', web .. 'good'}, '/file', nil, ok, no)");
    EXPECT_EQ(Answer(), "ok");
    EXPECT_EQ(Eval<std::string>("got"), "content");
    log.ExpectWarning(" | " + HttpHost::DeadUrl() + "/file", 3);
    log.ExpectWarning("HTTP status 404 | " + host.Url("/bad/file"), 3);

    Run("HTTPLoader.retryCount = 1; HTTPLoader.LoadBytes({dead}, nil, ok, no)");
    EXPECT_EQ(Answer(), "no");
    log.ExpectWarning(HttpHost::DeadUrl());
    Advance(9);
    // The nine seconds before this exceed the time limit, so a late second ending of the dead host
    // would show up in the string. An empty list and nil are both answered within the call, since
    // no frame runs before the check: 'nono' is one no for each.
    Run("HTTPLoader.LoadBytes({}, 'file', ok, no); HTTPLoader.LoadBytes(nil, 'file', ok, no)");
    EXPECT_EQ(Eval<std::string>("heard"), "nono");

    // No attempt at all is a failed host, not one that never answers.
    const size_t asked = host.Requests().size();
    Run("heard = ''; HTTPLoader.retryCount = 0; HTTPLoader.LoadBytes({web .. 'good'}, 'file', ok, no)");
    EXPECT_EQ(Answer(), "no");
    EXPECT_EQ(host.Requests().size(), asked);
}

TEST_F(HostLists, LeavesASilentHostAfterEightSecondsOfGameTime) {
    Run("HTTPLoader.LoadBytes({web .. 'silent', web .. 'good'}, 'file', ok, no)");
    // The request must have arrived before the clock moves. At 7.9 seconds the silent host is
    // still the sole one asked; 0.1 more reaches the limit of 8.
    ASSERT_TRUE(FramesUntil([&] { return host.Requests().size() == 1; }));
    Advance(7.9);
    EXPECT_EQ(host.Requests().size(), 1);
    Advance(0.1);
    EXPECT_EQ(Answer(), "ok");
    EXPECT_EQ(Eval<std::string>("got:ToString()"), "content");
}

TEST_F(HostLists, TheTimerRightAfterTheLastAttemptAddsNoSecondEnding) {
    Run("HTTPLoader.timeout = 1; HTTPLoader.retryCount = 1; HTTPLoader.LoadBytes({web .. 'good'}, 'file', ok, no)");
    EXPECT_EQ(Answer(), "ok");
    Frames(5);
    EXPECT_EQ(Eval<std::string>("heard"), "");
}

TEST_F(HostLists, PostsTheFormOfAScriptAlsoOverAWeakNetwork) {
    host.On("/echo", [](const auto& request) { return HttpHost::Response{.body = request.body}; });
    // The huge timeout keeps the time limit from ending the request while the frames of the
    // simulated weak network pass.
    Run(R"(local form = Engine.Form(); form:AddField('name', 'a b'); form:AddField('level', 5)
           LuaHelper.isSimualteWeakNet, HTTPLoader.timeout = true, 1e9
           HTTPLoader.LoadString({web}, 'echo', form, ok, no))");
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("heard ~= ''"); }, 0.1));
    EXPECT_EQ(Eval<std::string>("got"), "name=a+b&level=5");
}

TEST_F(HostLists, APackageMustOpen) {
    host.Serve("/package", std::string(AsText(PackAssets({{"a.txt", "text"}}))));
    Run("HTTPLoader.LoadAssetBundle({web}, 'package', ok, no)");
    EXPECT_EQ(Answer(), "ok");
    EXPECT_EQ(Eval<std::string>("got:LoadAsset('a').text"), "text");
    // The download succeeds here, but 'content' is no package, so the request still ends in no.
    Run("HTTPLoader.LoadAssetBundle({web}, 'good/file', ok, no)");
    EXPECT_EQ(Answer(), "no");
    log.ExpectError("/good/file");
}

TEST_F(HostLists, APackageMayInflateOnlyAsFarAsTheSettingAllows) {
    const Bytes package = PackAssets({{"a.txt", std::string(3 << 20, 'a')}});
    ASSERT_LT(package.size(), 10000U);
    host.Serve("/package", std::string(AsText(package)));
    folder.Write("a.ab", AsText(package));
    SetGlobal("path", folder / "a.ab");

    Run("HTTPLoader.LoadAssetBundle({web}, 'package', ok, no)");
    EXPECT_EQ(Answer(), "ok");
    // The limit equals the text alone, 3 << 20 = 3145728 bytes, so whatever else the package holds
    // takes it over.
    Run("Engine.Package.maxInflatedSize = 3 * 1024 * 1024; HTTPLoader.LoadAssetBundle({web}, 'package', ok, no)");
    EXPECT_EQ(Answer(), "no");
    log.ExpectError(host.Url("/package") + " is no content package: it would inflate to more than 3145728 bytes");
    EXPECT_TRUE(Eval<bool>("Engine.Package.LoadFromFile(path) == nil"));
    log.ExpectError("a.ab is no content package: it would inflate to more than 3145728 bytes");
}

TEST_F(HostLists, DownloadsIntoANewFolderOrSaysWhyNot) {
    SetGlobal("to", folder / "new/file");
    Run("HTTPLoader.DownloadTo({web .. 'good'}, 'file', to, ok, no)");
    EXPECT_EQ(Answer(), "ok");
    EXPECT_EQ(folder.Read("new/file"), "content");
    // The first download made 'file' a plain file, so it cannot serve as the folder of 'below'.
    Run("HTTPLoader.DownloadTo({web .. 'good'}, 'file', to .. '/below', ok, no)");
    EXPECT_EQ(Answer(), "no");
    log.ExpectWarning(" | " + host.Url("/good/file"));

    // An error thrown by the success callback turns into a failure answer, hence ok and then no. A
    // single ok and a single warning show that it causes no retry.
    Run("HTTPLoader.DownloadTo({web .. 'good'}, 'file', to, function() ok(); error('not now') end, no)");
    EXPECT_EQ(Answer(), "okno");
    EXPECT_THAT(log.Take(LogLevel::Warn),
                ElementsAre(testing::AllOf(HasSubstr("not now"), testing::EndsWith(" | " + host.Url("/good/file")))));
}

TEST_F(HostLists, ASoftRestartEndsARequestInSilence) {
    Run("HTTPLoader.LoadBytes({web .. 'silent'}, 'file', ok, no)");
    SingtonMng::Destroy();
    // Nine seconds pass the time limit of eight, so a timer that outlived the restart would have
    // answered by now.
    Advance(9);
    EXPECT_EQ(Eval<std::string>("heard"), "");
}

} // namespace
} // namespace vorpel
