/*
 * Loads packages and assets from a small installed content set and checks answers, reference
 * counts, errors and what stays open. Requests go through Loader or AssetBundleManager, whose
 * callbacks note a tag in the Lua table heard; a failure is noted with a leading '!'. HeardSoFar
 * reads the answers given up to now, while Heard first runs a script and ten frames. Counts turns
 * the manager's table into a sorted text, so that a leaked or missing reference shows in a plain
 * comparison. The random test at the end checks the same rules against a model of its own.
 */
#include <random>

#include "content/AppConfig.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathDefine.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/world/Scene.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/TestContent.h"

namespace vorpel {
namespace {

// A template that names a sprite makes its package depend on the one that holds the sprite.
std::string TemplateShowing(const std::string& sprite) {
    return R"({"components": [{"class": "SpriteRenderer", "sprite": ")" + sprite + R"("}]})";
}

/// "hero" and "villain" both depend on "skin". Scripts note their answers in `heard`.
struct ContentLoading : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // The two pictures under icons.atlas share one package, icons, so coin and gem are
        // separate assets with a common reference count.
        InstallContent({{"a.txt", "text a"},
                        {"b.txt", "text b"},
                        {"c.txt", "text c"},
                        {"skin.png", PngOfSize(2, 2)},
                        {"hero.template", TemplateShowing("skin")},
                        {"villain.template", TemplateShowing("skin")},
                        {"icons.atlas/coin.png", PngOfSize(4, 4)},
                        {"icons.atlas/gem.png", PngOfSize(4, 4)},
                        {"cave.scene", R"({"objects": [{"name": "Stalactite"}]})"}});
        Run(R"(heard, got, manager = {}, {}, AssetBundleManager.instance
               function ok(tag) return function(value) got[tag] = value; table.insert(heard, tag) end end
               function no(tag) return function() table.insert(heard, '!' .. tag) end end
               function asset(name, type) Loader.LoadAsset(name, ok(name), no(name), type) end
               function package(name) manager:LoadAB(name .. '.ab', ok(name), no(name)) end)");
    }

    /// Runs the script, then frames enough for any load, and gives the answers that came.
    std::string Heard(const std::string& script = "") {
        Run(script);
        Frames(10);
        return HeardSoFar();
    }

    // Runs no frame. Called right after Run, it therefore proves that an answer came within the
    // request itself.
    std::string HeardSoFar() {
        return Lua().DoString("local h = table.concat(heard, ' '); heard = {}; return h").GetText();
    }

    /// The packages in the table with their counts: "a=1 b=2".
    static std::string Counts() {
        // The keys of abMap are file names such as 61.ab, which become logical names such as a.
        // The ordered map makes the text independent of the table's own order.
        std::map<std::string, int> counts;
        for (const auto& [file, record] : AssetBundleManager::instance().abMap) {
            counts[ABDependManager::LogicalNameOf(file)] = record->refCount;
        }
        std::string text;
        for (const auto& [name, count] : counts) text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, count);
        return text;
    }

    static void Hide(const std::string& name) { Files::Move(ShippedPackage(name), ShippedPackage(name) += ".hidden"); }
    static void Restore(const std::string& name) {
        Files::Move(ShippedPackage(name) += ".hidden", ShippedPackage(name));
    }

    // A package that cannot be read logs two errors, the loader's and the one from opening the
    // file, so both are expected the same number of times.
    void ExpectMissing(const std::string& name, int times = 1) {
        log.ExpectError(PackageFileName(name) + " can't be loaded and the complete event will not be dispatched!",
                        times);
        log.ExpectError("cannot open", times);
    }
};

TEST_F(ContentLoading, RequestsShareOneLoadAndALoadedPackageIsAnsweredAtOnce) {
    // Both names lead to 61.ab, since the folder part 'ui/' does not count. Three requests thus
    // share one record and give it a count of 3.
    EXPECT_EQ(Heard("package('a'); package('ui/a')"), "a ui/a");
    Run("package('a')");
    EXPECT_EQ(HeardSoFar(), "a");
    EXPECT_TRUE(Eval<bool>("got.a == got['ui/a'] and manager.abMap['61.ab'] == got.a"));
    EXPECT_EQ(Counts(), "a=3");
}

TEST_F(ContentLoading, ARequesterThatFailsCostsTheOthersNothing) {
    Loader::LoadAsset("a", [](Ref<Object>) { throw Error("the first requester fails"); }, nullptr);
    EXPECT_EQ(Heard("asset('a')"), "a");
    log.ExpectError("the first requester fails");
}

TEST_F(ContentLoading, ADependencyGoesWithTheLastMainPackageAndTakesItsObjectsAlong) {
    EXPECT_EQ(Heard("asset('hero'); asset('villain')"), "hero villain");
    EXPECT_FALSE(Eval<bool>("got.hero.activeSelf"));
    // Heard runs frames after the release, yet skin must survive them because villain still
    // depends on it.
    Heard("skin = got.hero:GetComponent(Engine.SpriteRenderer).sprite; Loader.UnLoadAsset(got.hero)");
    EXPECT_EQ(Counts(), "skin=1 villain=1");
    Run("Loader.UnLoadAssetWithName('villain')");
    // The release does not destroy anything within the call; the objects go in the next frame.
    // Code that releases an asset may therefore still touch it until then.
    EXPECT_FALSE(Eval<bool>("Engine.IsNull(skin)"));
    Frames();
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(skin) and Engine.IsNull(got.villain)"));
    EXPECT_EQ(Counts(), "");
}

TEST_F(ContentLoading, ARepeatedRequestLeavesItsDependenciesAReference) {
    // Two requests and two releases cancel out for hero, but skin keeps a count of 1. The random
    // test below allows for the same remainder.
    Heard("package('hero'); package('hero')");
    Heard("Loader.UnLoadAssetBundle('hero.ab'); Loader.UnLoadAssetBundle('hero.ab')");
    EXPECT_EQ(Counts(), "skin=1");
}

TEST_F(ContentLoading, NoMoreLoadsRunThanAllowed) {
    // With two places, a and b load in the first frame and c has to wait for a free one, so it is
    // answered a frame later.
    Run("manager.maxLoaderNum = 2; package('a'); package('b'); package('c')");
    Frames();
    EXPECT_EQ(HeardSoFar(), "a b");
    Frames();
    EXPECT_EQ(HeardSoFar(), "c");
}

TEST_F(ContentLoading, AnUpdateComesFirstUnlessItIsBroken) {
    const Path updates = AssetBundlePathDefine::deCompressPath();
    Files::Write(updates / "61.ab", PackAssets({{"a.txt", "newer"}}));
    // The first 50 bytes are no whole package, so this update cannot be opened.
    Files::Write(updates / "62.ab", Files::ReadText(ShippedPackage("b")).substr(0, 50));
    AppConfigABDepends& lists = *(*AppConfig::instance)->depends;
    for (const Path& update : {updates / "61.ab", updates / "62.ab"}) {
        // The lists abs, md5ForCheck and sizes are parallel, so one index serves all three.
        // Recording the real MD5 and size of both files lets even the cut one match its entry, so
        // that it fails on opening and the shipped b takes over.
        const size_t index = std::ranges::find(lists.abs, update.filename().native()) - lists.abs.begin();
        lists.md5ForCheck[index] = Md5::HexOfFile(update);
        lists.sizes[index] = static_cast<int>(*Files::Size(update));
    }
    EXPECT_EQ(Heard("asset('a'); asset('b')"), "a b");
    EXPECT_EQ(Eval<std::string>("got.a.text .. ', ' .. got.b.text"), "newer, text b");
    log.ExpectError("62.ab");
}

TEST_F(ContentLoading, AnUnknownNameFailsAtOnceEvenIfItsHexFormCannotBeReadBack) {
    // The character Ā has the code 0x100, which gives three hex digits. They do not split into
    // pairs, so the error shows 100 where it shows the plain name for x.
    Run("package('x'); asset('Ā')");
    EXPECT_EQ(HeardSoFar(), "!x !Ā");
    log.ExpectError("78.ab:x does not exists in the filelist,please check!");
    log.ExpectError("100.ab:100 does not exists");
}

TEST_F(ContentLoading, ScriptsCanProvideAMissingPackageOrGiveUp) {
    for (const char* name : {"a", "b", "c"}) Hide(name);
    SetGlobal("elsewhere", ShippedPackage("c") += ".hidden");
    // While a script holds the waiting object, the load neither fails nor gives up its place. With
    // one place, a, b and c therefore reach the callback one after another.
    EXPECT_EQ(Heard(R"(manager.maxLoaderNum = 1
                       manager.abLocalLoadFailedCallBack = function(w) wait = w end
                       package('a'); package('b'); package('c'))"),
              "");
    EXPECT_EQ(Eval<std::string>("wait.arg"), "61.ab");
    // The value given to TrigEvent decides the outcome: nil and a table that is no path both end
    // the load as failed, and a path is loaded in place of the missing file. That makes two final
    // failures but three failed openings.
    EXPECT_EQ(Heard("wait:TrigEvent(nil)"), "!a");
    EXPECT_EQ(Heard("wait:TrigEvent({})"), "!b");
    EXPECT_EQ(Heard("wait:TrigEvent(elsewhere)"), "c");
    log.ExpectError("can't be loaded", 2);
    log.ExpectError("cannot open", 3);
}

TEST_F(ContentLoading, AReleaseCancelsItsOwnRequestOnly) {
    // The asset gem is released before it was answered, so it stays silent, while coin from the
    // same package still arrives.
    EXPECT_EQ(Heard("asset('coin'); asset('gem'); Loader.UnLoadAssetWithName('gem')"), "coin");
    EXPECT_EQ(Eval<std::string>("got.coin.name"), "coin");
    EXPECT_EQ(Heard("package('a'); package('a'); manager:UnLoadAB('61.ab'); manager:UnLoadAB('61.ab')"), "");
    EXPECT_EQ(Counts(), "icons=1");
}

TEST_F(ContentLoading, AReleaseWhileADependencyLoadsSwallowsNoLaterRequest) {
    // With one place, the dependency skin is loaded before hero itself, so after one frame the
    // release meets a request that is still waiting for it.
    Run("manager.maxLoaderNum = 1; package('hero')");
    Frames();
    EXPECT_EQ(Heard("Loader.UnLoadAssetBundle('hero.ab')"), "");
    EXPECT_EQ(Counts(), "");
    EXPECT_EQ(Heard("package('hero')"), "hero");
}

TEST_F(ContentLoading, AStaleAnswerLeavesTheNewerEntryAlone) {
    // Since a is a text, the request for a Sprite is bound to fail. Its late failure must neither
    // be heard nor remove the entry that the second request made under the same name.
    Run("asset('a', Engine.Sprite)");
    Frames();
    EXPECT_EQ(Heard("Loader.UnLoadAssetWithName('a'); asset('a')"), "a");
    EXPECT_EQ(Counts(), "a=1");
}

TEST_F(ContentLoading, AFailureCanBeRetriedFromItsCallbackAndIsNotPermanent) {
    Hide("skin");
    SetGlobal("file", ShippedPackage("skin"));
    // The failure callback puts the file back and asks for hero again at once. This works only if
    // the failed entry is gone before the callback runs.
    EXPECT_EQ(
        Heard(R"(Loader.LoadAsset('hero', nil, function() os.rename(file .. '.hidden', file); asset('hero') end))"),
        "hero");
    ExpectMissing("skin");
}

TEST_F(ContentLoading, ReleasingAfterAFailureTakesNobodysReference) {
    Hide("b");
    // Each failure callback releases what it failed to get. The reference of package('a') must
    // survive that, so its count stays 1.
    EXPECT_EQ(Heard(R"(package('a')
                       Loader.LoadAsset('a', nil, function() Loader.UnLoadAssetWithName('a') end, Engine.Sprite)
                       manager:LoadAB('b.ab', nil, function() manager:UnLoadAB('62.ab') end))"),
              "a");
    EXPECT_EQ(Counts(), "a=1");
    ExpectMissing("b");

    // A single reference is left, so the second release takes the count to -1, which is reported
    // as an error.
    Heard("manager:UnLoadAB('61.ab'); manager:UnLoadAB('61.ab')");
    log.ExpectError("AssetBundle UnLoad AB refcout 61.ab -1", 2);
}

TEST_F(ContentLoading, ARecordIsReusedOnlyOnceNobodyHoldsIt) {
    Heard("package('a')");
    // Compares addresses to see whether a record is reused. While got.a still refers to the first
    // one, loading b must take another, so its name stays 61.ab. Once Lua has collected that
    // reference, c gets the old record.
    const ABCache* first = Eval<ABCache*>("got.a");
    Heard("manager:UnLoadAB('61.ab')");
    Heard("package('b')");
    EXPECT_EQ(first->abName, "61.ab");
    Heard("got.a = nil; collectgarbage(); package('c')");
    EXPECT_EQ(Eval<ABCache*>("got.c"), first);
}

TEST_F(ContentLoading, AGroupIsAnsweredOnce) {
    Run("Loader.LoadAssetGroup({}, ok('none')); Loader.LoadAssetBundleGroup({}, ok('none'))");
    EXPECT_EQ(HeardSoFar(), "none none");
    // The results follow the order of the names asked for, b before a.
    EXPECT_EQ(Heard("Loader.LoadAssetGroup({'b', 'a'}, ok('both'), no('both'))"), "both");
    EXPECT_EQ(Eval<std::string>("got.both[1].text .. got.both[2].text"), "text btext a");
    Heard("Loader.UnLoadAssetWithName('a'); Loader.UnLoadAssetWithName('b')");
    EXPECT_EQ(Counts(), "");

    Hide("b");
    // One missing member fails the whole group with a single answer, although a and c can be
    // loaded.
    EXPECT_EQ(Heard("Loader.LoadAssetBundleGroup({'a.ab', 'b.ab', 'c.ab'}, ok('three'), no('three'))"), "!three");
    ExpectMissing("b");
}

TEST_F(ContentLoading, OpensAndClosesAScene) {
    EXPECT_EQ(Heard("Loader.CacheScene('cave', ok('cached'))"), "cached");
    EXPECT_FALSE(Scene::Find("Stalactite"));
    EXPECT_EQ(Heard("Loader.LoadScene('cave', ok('open'))"), "open");
    EXPECT_TRUE(Scene::Find("Stalactite"));
    Heard("Loader.UnLoadScene('cave')");
    EXPECT_FALSE(Scene::Find("Stalactite"));
    // Closing the scene gives back no reference: the caching and the opening each still count.
    EXPECT_EQ(Counts(), "cave=2");
}

TEST_F(ContentLoading, AHolderReleasesItsChildsAssetAndTheEngineGetsItsAtlases) {
    Heard("asset('a')");
    // The component finds the asset by the name of the child object, a, and releases it when the
    // holder is destroyed. That is why a is missing from the counts at the end.
    Heard(R"(local holder = Engine.GameObject('holder'); holder:SetActive(false)
             Engine.GameObject('a').transform:SetParent(holder.transform, false)
             holder:AddComponent(DestroyAutoUnload); Engine.Destroy(holder))");
    Ref<SpriteAtlas> atlas;
    SpriteAtlas::Request("icons", [&](Ref<SpriteAtlas> found) { atlas = found; });
    Heard();
    EXPECT_TRUE(atlas->GetSprite("gem"));
    EXPECT_EQ(Counts(), "icons=1");
}

TEST_F(ContentLoading, ASpriteFromTheWebTouchesNoPackage) {
    HttpHost host;
    host.Serve("/a", PngOfSize(5, 3));
    host.Serve("/cut", PngOfSize(5, 3).substr(0, 50));
    SetGlobal("web", host.Url("/"));
    // The address ends in a like the package, so a mix-up would change the count of a. It must
    // stay 1 even after the address is released twice.
    Run("package('a'); for _, name in ipairs{'a', 'cut', 'gone'} do asset(web .. name, Engine.Sprite) end");
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#heard") == 4; }));
    // The centre of 5 by 3 pixels is 2.5 and 1.5, which becomes the whole pixel 2 and 1.
    EXPECT_EQ(Eval<Ref<Sprite>>("got[web .. 'a']")->pivot, Vector2(2, 1));
    log.ExpectError("broken PNG");
    log.ExpectError("HTTP status 404");
    Heard("for i = 1, 2 do Loader.UnLoadAssetWithName(web .. 'a') end");
    EXPECT_EQ(Counts(), "a=1");
    EXPECT_TRUE(
        Eval<bool>("Loader.BlockLoadTexture(web .. 'a').width == 5 and not Loader.BlockLoadTexture(web .. 'cut')"));
}

TEST_F(ContentLoading, ASoftRestartEndsLoadsInSilenceAndLeavesNoPackageOpen) {
    Heard("package('a')");
    Run("manager.maxLoaderNum = 1; package('b'); package('c'); asset('hero')");
    SingtonMng::Destroy();
    EXPECT_EQ(Heard(), "b");
    // An empty manager table would not prove that the packages were closed, so Package itself is
    // asked for each name.
    for (const char* name : {"a", "b", "c", "hero"}) EXPECT_FALSE(Package::Holding(name)) << name;
}

/// The model: a name has one wish at a time, which is answered once unless it is released first.
TEST_F(ContentLoading, UnderRandomUseEveryLiveRequestIsAnsweredExactlyOnce) {
    // Shared by the table live and by the callbacks of its request, so it outlives its release and
    // can still catch an answer that comes too late.
    struct Wish {
        int answers = 0;
        bool isReleased = false;
    };
    const std::string names[] = {"a", "b", "skin", "hero", "villain", "coin", "gem", "a.ab", "hero.ab", "icons.ab"};
    const std::string files[] = {"a", "skin", "icons"};
    std::map<std::string, std::shared_ptr<Wish>> live;
    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(20240229);

    const auto request = [&](const std::string& name) {
        const auto wish = live[name] = std::make_shared<Wish>();
        // Bound to its own wish, not looked up by name. A late answer to a released request thus
        // fails here instead of counting for the newer request of that name. Success and failure
        // both count as an answer.
        const auto answer = [wish, name] { EXPECT_TRUE(++wish->answers == 1 && !wish->isReleased) << name; };
        if (name.ends_with(".ab")) return Loader::LoadAssetBundle(name, [=](PackageRecord) { answer(); }, answer);
        Loader::LoadAsset(name, [=](Ref<Object>) { answer(); }, answer);
    };
    // Takes the name by value because the closing loop passes a key of live itself, which extract
    // removes from the map and then destroys. The wish is marked first, so an answer during the
    // release call is caught too.
    const auto release = [&](std::string name) {
        live.extract(name).mapped()->isReleased = true;
        name.ends_with(".ab") ? Loader::UnLoadAssetBundle(name) : Loader::UnLoadAssetWithName(name);
    };

    for (int round = 0; round < 60; ++round) {
        AssetBundleManager::instance().maxLoaderNum = 1 + round % 4;
        for (int step = 0; step < 50; ++step) {
            const std::string& name = names[random() % std::size(names)];
            live.contains(name) ? release(name) : request(name);
            const std::string& file = files[random() % std::size(files)];
            if (random() % 8 == 0) Files::IsFile(ShippedPackage(file)) ? Hide(file) : Restore(file);
            // The remainders 0, 1 and 2 halve to 0, 0 and 1, so a frame runs in about one step of
            // three and requests often overlap.
            Frames(random() % 3 / 2);
            // A minus sign in the text means a count below zero, a reference that was released
            // twice.
            ASSERT_THAT(Counts(), testing::Not(HasSubstr("-")));
        }
        Frames(100);
        // A hidden file may turn the answer into a failure, but there must be exactly one.
        for (const auto& [name, wish] : live) ASSERT_EQ(wish->answers, 1) << name;
        while (!live.empty()) release(live.begin()->first);
        Frames();
        ASSERT_THAT(Counts(), testing::MatchesRegex("(skin=[0-9]+)?"));
        // Restarting in odd rounds alone also tests rounds that begin with what the former one
        // left behind.
        if (round % 2) SingtonMng::Destroy();
        Frames();
    }
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(testing::ContainsRegex("cannot open|can't be loaded")));
}

} // namespace
} // namespace vorpel
