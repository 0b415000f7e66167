/*
 * Tests the manifest that lists a build's packages and scripts from three sides: comparing two
 * editions, checking a folder against its list, and refusing a manifest that is malformed or too
 * large. Each test starts from the sources that SetUp writes and packs or boots them first, since
 * packing produces the manifest. Two more tests cover the channel read from ver.txt and the list
 * of remotes.
 */
#include "content/AppConfig.h"
#include "content/AssetBundleRemoteConfig.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "support/GameTest.h"

namespace vorpel {
namespace {

class Manifest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Write({{"content/a.txt", "A"}, {"content/b.txt", "B"}, {"scripts/rules.lua", "return 1"}});
    }

    bool Verify(const std::string& path) { return AppConfig::VerifyAssets(folder / path); }

    const std::string manifestFile = "617070636f6e666967.ab";
};

TEST_F(Manifest, CompareListsWhatIsNewOrChangedAndThenItself) {
    Pack();
    // The second edition changes b.txt and the script, adds c.txt and drops a.txt. Compare has to
    // name the first three and leave out the dropped one.
    Write({{"content/b.txt", "B2"}, {"content/c.txt", "C"}, {"scripts/rules.lua", "return 2"}});
    Files::Remove(folder / "source/content/a.txt");
    Pack("other");
    Launch();
    AwaitScripts();
    SetGlobal("other", Loader::BlockLoadAssetWithPath(folder / "other/update" / manifestFile, "appconfig",
                                                      ClassOf<AppConfig>()));

    const auto result = Eval<std::shared_ptr<AppConfigCompareResult>>("AppConfig.instance:Compare(other)");
    ASSERT_THAT(result->files,
                ElementsAre("62.ab", "63.ab", "72756c6573.bytes", "617070636f6e666967.sig", manifestFile));
    // The manifest, last in the list, counts as a flat 10000 whatever its real size, so the loop
    // adds up just the four files before it. Compared with itself a manifest still gives 10064:
    // that 10000 and 64 more.
    std::int64_t total = 10000;
    for (size_t i = 0; i < 4; ++i) total += *Files::Size(folder / "other/update" / result->files[i]);
    EXPECT_EQ(result->total, total);
    EXPECT_EQ(Eval<int>("other:Compare(other).total"), 10064);

    EXPECT_THAT(ErrorOf("other.depends.sizes = {} AppConfig.instance:Compare(other)"), HasSubstr("differ in length"));
    EXPECT_THAT(ErrorOf("other.depends = nil other:Compare(other)"), HasSubstr("no lists"));
}

TEST_F(Manifest, VerifyAssetsReportsTheFirstListedFileThatDiffers) {
    Boot();
    // Neither an extra file that the manifest does not list nor a missing launcher script makes
    // the check fail.
    folder.Write("app/update/7a.ab", "not listed");
    Files::Remove(folder / "app/update" / ScriptFileName("launcher"));
    EXPECT_TRUE(Verify("app/update"));
    EXPECT_FALSE(Verify("app")) << "It holds two manifests";
    EXPECT_FALSE(Verify("source"));
    EXPECT_FALSE(Verify("nowhere"));

    // The expected digest is read before the file is emptied; the other digest in the message is
    // the MD5 of no bytes. Two files are emptied, but the check stops at the first mismatch and
    // reports the package alone.
    const std::string needed = Md5::HexOfFile(folder / "app/update/62.ab");
    folder.Write("app/update/0/72756c6573.bytes", "");
    folder.Write("app/update/62.ab", "");
    EXPECT_FALSE(Verify("app/update"));
    EXPECT_THAT(
        log.Take(LogLevel::Error),
        ElementsAre("File:62.ab md5 verify failed, the md5 is d41d8cd98f00b204e9800998ecf8427e,and needed md5 is " +
                    needed));

    // A package that is gone is passed over, so the check now reaches the emptied script file and
    // names that one.
    Files::Remove(folder / "app/update/62.ab");
    EXPECT_FALSE(Verify("app/update"));
    log.ExpectError("File:72756c6573.bytes");
}

TEST_F(Manifest, TheChannelIsKeptOnceThereIsOne) {
    Pack();
    const std::pair<std::string, std::optional<std::string>> cases[] = {{R"({"channel": "store"})", "store"},
                                                                        {"{}", "default"},
                                                                        {"[1]", "default"},
                                                                        {"{", "default"},
                                                                        {R"({"channel": 5})", {}}};
    for (const auto& [text, channel] : cases) {
        // A new world forgets the channel kept by the last case. The file is then rewritten
        // between the two reads: a channel once found stays, even the default one, while the
        // number 5 gives none, so the second read finds "later".
        MakeWorld();
        folder.Write("app/streaming/ver.txt", text);
        EXPECT_EQ(AppConfig::GetChannel(), channel) << text;
        folder.Write("app/streaming/ver.txt", R"({"channel": "later"})");
        EXPECT_EQ(AppConfig::GetChannel(), channel.value_or("later"));
    }
}

TEST_F(Manifest, OneThatIsAtOddsWithItselfOrNamesAPathDoesNotLoad) {
    Boot();
    // One package and one script, with lists that agree in length. The package's index is 0, so a
    // dependency on 1 or -1 points outside.
    const Json sound = Json::Parse(R"({"abs": ["61.ab"], "md5": [""], "md5ForCheck": [""], "sizes": [1],
        "info": [{"depend": [0]}], "luas": ["61.bytes"], "luaMd5s": [""], "luaSizes": [1]})");
    const auto refusalWith = [&](const std::string& list, const std::string& value) {
        Json depends = sound;
        depends.Set(list, Json::Parse(value));
        return RefusalOf({{"m.asset", Json(Json::Object{{"class", "AppConfig"}, {"depends", depends}}).Write()}});
    };
    // A harmless replacement loads, so the refusals below come from the replaced values and not
    // from how the manifest is built.
    EXPECT_EQ(refusalWith("sizes", "[2]"), "");
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"abs", R"(["../61.ab"])", "no hex name"},           {"abs", R"([".ab"])", "no hex name"},
        {"luas", R"(["61.bytes/x"])", "no hex name"},        {"md5ForCheck", "[]", "differ in length"},
        {"luaSizes", "[1, 2]", "differ in length"},          {"info", R"([{"depend": [1]}])", "points outside"},
        {"info", R"([{"depend": [-1]}])", "points outside"}, {"info", "[null]", "points outside"},
        {"sizes", "[-1]", "61.ab a size below 0"},           {"luaSizes", "[-2147483648]", "61.bytes a size below 0"}};
    for (const auto& [list, value, message] : cases) EXPECT_THAT(refusalWith(list, value), HasSubstr(message));
}

TEST_F(Manifest, OneBeyondTheBoundsOfTheSettingsDoesNotLoad) {
    Boot();
    Run("AppConfig.maxEntries, AppConfig.maxTextLength = 100, 40");
    const auto refusalOf = [&](int packages, const std::string& version) {
        Json::Array names, digests, sizes, info;
        for (int i = 0; i < packages; ++i) {
            // Counting from 16 gives names from 10.ab up, each of two hex digits.
            names.emplace_back(fmt::format("{:x}.ab", i + 16));
            digests.emplace_back("");
            sizes.emplace_back(1);
            info.push_back(Json::Object{{"depend", Json::Array{Json(i)}}});
        }
        const Json depends =
            Json::Object{{"abs", names}, {"md5", digests}, {"md5ForCheck", digests}, {"sizes", sizes}, {"info", info}};
        const Json manifest = Json::Object{{"class", "AppConfig"}, {"depends", depends}, {"version", version}};
        return RefusalOf({{"m.asset", manifest.Write()}});
    };
    // Each package adds a name, two digests, a size, an info and a dependency: 16 * 6 = 96 stays
    // within 100, and 17 * 6 = 102 does not. The text limit is inclusive.
    const std::tuple<int, std::string, testing::Matcher<std::string>> cases[] = {
        {16, std::string(40, '1'), IsEmpty()}, // six entries a package
        {17, "1", HasSubstr("the manifest lists 102 entries, more than 100")},
        {1, std::string(41, '1'), HasSubstr("a text of 41 bytes, longer than 40")},
    };
    for (const auto& [packages, version, refusal] : cases) EXPECT_THAT(refusalOf(packages, version), refusal);
}

TEST_F(Manifest, TheEditorsListOfRemotesHoldsEachNameOnce) {
    Write({{"content/remote_config.asset", R"({"class": "AssetBundleRemoteConfig", "remotes": ["a"]})"}});
    Boot();
    const auto config =
        Loader::BlockLoadAsset("remote_config", ClassOf<AssetBundleRemoteConfig>()).As<AssetBundleRemoteConfig>();
    ASSERT_TRUE(config);
    config->AddRemote("b");
    config->AddRemote("a");
    EXPECT_THAT(config->remotes, ElementsAre("a", "b"));
    config->RemoveRemote("a");
    config->ClearUnUsed();
    EXPECT_THAT(config->remotes, ElementsAre("b"));
    EXPECT_TRUE(config->Contain("b") && !config->Contain("a"));
    // Loading the list through the loader does not make it the shared instance.
    EXPECT_FALSE(*AssetBundleRemoteConfig::instance);
}

} // namespace
} // namespace vorpel
