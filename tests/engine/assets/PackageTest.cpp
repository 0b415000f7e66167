/*
 * Packs a small game folder, one package per asset, and checks how packages are opened, searched,
 * loaded from and unloaded. The .book format registered here turns a folder into a text with one
 * part per page, and counts its decodings on worker threads. The sign's text refers to a page of
 * the saga, so loading the sign depends on which packages are open. Asynchronous calls return a
 * handle that is finished by running frames.
 */
#include <thread>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/PackageFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/TextAsset.h"
#include "engine/world/Scene.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

// Atomic, because decode may raise it on several workers at once.
std::atomic<int> decodesOnWorkers;
const std::thread::id mainThread = std::this_thread::get_id();

/// A folder whose files become one text each.
VORPEL_ASSET_FORMAT({.extensions = {".book"},
                     .isFolder = true,
                     .bake =
                         [](AssetFiles& files, const Path&) {
                             // Lists each page as a part under its file name, the same name that
                             // AddPart uses below.
                             for (const auto& page : files.members) files.parts.push_back(page.first);
                         },
                     .decode = [](const AssetFiles& files) -> Asset::Finish {
                         decodesOnWorkers += std::this_thread::get_id() != mainThread;
                         // Decode may run on a worker, while the returned function makes the
                         // objects later. It therefore holds its own copy of the files.
                         return [files](Asset& asset) {
                             asset.Add(Make<TextAsset>(CopyBytes(files.settings.Get<std::string>("title", ""))));
                             for (const auto& page : files.members)
                                 asset.AddPart(page.first, Make<TextAsset>(page.second));
                         };
                     }});

struct Sign : Behaviour {
    static void Describe(Class<Sign, Behaviour>& c) {
        c.Field<&Sign::text>("text", Authored);
        c.Field<&Sign::next>("next", Authored);
    }

    Ref<TextAsset> text;
    Ref<GameObject> next;
};
VORPEL_REGISTER(Sign);

class Packages : public EngineTest {
protected:
    /// Each asset in a package of its own, as a game's content is.
    void SetUp() override {
        EngineTest::SetUp();
        folder.Write("source/saga.book/one", "first page");
        folder.Write("source/saga.book/two", "second page");
        folder.Write("source/saga.book.settings", R"({"title": "Saga"})");
        folder.Write("source/signs/sign.template", R"({"components": [{"class": "Sign", "text": "two"}]})");
        folder.Write("source/town.scene", R"({"objects": [
            {"name": "Gate", "components": [{"class": "Sign", "next": "/Well"}]}, {"name": "Well"}]})");
        AssetFolder assets(folder / "source", AssetFolder::Naming::ByFile);
        assets.Link();
        for (const AssetFiles& asset : assets.Assets())
            Files::Write(folder / asset.name, PackageFile::Write({&asset, 1}));
        // The counter is global, so each test has to start it anew.
        decodesOnWorkers = 0;
    }

    Ref<Package> Open(const std::string& name) { return Package::LoadFromFile(folder / name); }
};

TEST_F(Packages, FindAssetsAndPartsByNameAndType) {
    const auto saga = Open("saga");
    EXPECT_EQ(saga->LoadAsset<TextAsset>("saga")->Text(), "Saga");
    EXPECT_EQ(saga->LoadAsset<TextAsset>("one")->Text(), "first page");
    // Loading twice gives the same object, not a second copy.
    EXPECT_EQ(saga->LoadAsset("one"), saga->LoadAsset("one"));
    EXPECT_FALSE(saga->LoadAsset<GameObject>("one"));
    EXPECT_FALSE(saga->LoadAsset("three"));

    // A destroyed asset is made again at the next request instead of being handed out dead.
    DestroyImmediate(saga->LoadAsset("one"));
    EXPECT_TRUE(saga->LoadAsset("one"));
}

TEST_F(Packages, ReferencesReachIntoOpenPackagesOnly) {
    // The sign's text is a page of the saga, which is not open yet. The failure must not be
    // remembered: the same package yields the sign once the saga is open.
    const auto signs = Open("sign");
    EXPECT_FALSE(signs->LoadAsset("sign"));
    log.ExpectError(
        R"(/sign: sign.template: line 1, column 43: object "sign": Sign.text: the asset "two" was not found)");

    const auto saga = Open("saga");
    EXPECT_EQ(signs->LoadAsset<Sign>("sign")->text, saga->LoadAsset<TextAsset>("two"));
}

TEST_F(Packages, AsynchronousLoadsShareOneDecodingOffTheMainThread) {
    const LoadHandle opening = Package::LoadFromFileAsync(folder / "saga");
    EXPECT_FALSE(opening->isDone);
    Frames();
    const Ref<Package> saga = opening->result.As<Package>();
    const LoadHandle sign = Open("sign")->LoadAssetAsync("sign");
    // The sign needs page two and this handle page one, both from one book. Only the .book format
    // counts its decodings, so sharing the work gives exactly 1.
    const LoadHandle page = saga->LoadAssetAsync("one");
    Frames();
    EXPECT_TRUE(sign->result.As<GameObject>());
    EXPECT_TRUE(page->result.As<TextAsset>());
    EXPECT_EQ(decodesOnWorkers, 1);

    // Even a page that was loaded before is not handed over until a frame has run.
    const LoadHandle again = saga->LoadAssetAsync("one");
    EXPECT_FALSE(again->isDone);
    // The load is still under way here. Its handle has to finish all the same, without a result,
    // or whoever waits for it would wait forever.
    saga->Unload(true);
    Frames();
    EXPECT_TRUE(again->isDone);
    EXPECT_FALSE(again->result);
}

TEST_F(Packages, UnloadingDestroysTheLoadedObjectsOnlyWhenAsked) {
    for (const bool destroy : {false, true}) {
        const auto saga = Open("saga");
        const auto page = saga->LoadAsset("one");
        saga->Unload(destroy);
        Frames();
        EXPECT_FALSE(saga);
        // The package itself goes in both rounds; the page outlives it only when destroy is false.
        EXPECT_NE(static_cast<bool>(page), destroy);
    }
}

TEST_F(Packages, ABadFileIsAnErrorLineThatNamesIt) {
    const std::string whole = folder.Read("saga");
    folder.Write("cut", whole.substr(0, whole.size() / 2));
    folder.Write("empty", "");
    // A proper zip archive, but not one that PackageFile wrote.
    Files::Write(folder / "foreign", Zip::Write({{"a.txt", AsBytes("a")}}));
    for (const std::string name : {"missing", "cut", "empty", "foreign"}) {
        EXPECT_FALSE(Open(name));
        const LoadHandle opening = Package::LoadFromFileAsync(folder / name);
        Frames();
        EXPECT_TRUE(opening->isDone && !opening->result);
        // Two lines are expected, one from the direct call and one from the asynchronous one.
        log.ExpectError((folder / name).native(), 2);
    }
}

TEST_F(Packages, ScenesOpenAndCloseBesideWhatIsThere) {
    GameObject::Create("Sky");
    // The returned Ref is not kept, yet the scene can be opened below: dropping a Ref does not
    // close the package.
    ASSERT_THAT(Open("town")->ScenePaths(), ElementsAre("town.scene"));
    const LoadHandle opening = Scenes::Open("town.scene");
    EXPECT_EQ(Scene::Find("Gate"), nullptr);
    Frames();
    EXPECT_TRUE(opening->result);
    EXPECT_EQ(Scene::Find("Gate")->GetComponent<Sign>()->next.Get(), Scene::Find("Well"));
    EXPECT_EQ(Scene::Roots().size(), 3);

    Scenes::Close("town.scene");
    // No open package has this scene. The failure must leave the Sky alone, which is the one root
    // after the town has closed.
    Scenes::Open("village.scene");
    Frames();
    EXPECT_EQ(Scene::Roots().size(), 1);
    log.ExpectError("village.scene");
}

TEST_F(Packages, ResourcesGoByPathAndHoldTheFirstScene) {
    // The text begins with a UTF-8 byte order mark, which must not show up when it is read. The
    // literal is split because B is a hex digit and would be taken into the escape before it.
    InstallResources({{"tips/b.txt",
                       "\xEF\xBB\xBF"
                       "B"},
                      {"tips/a.txt", "A"},
                      {"tips/c.template", "{}"},
                      {"tipsy.txt", ""},
                      {"first.scene", R"({"objects": [{"name": "Title"}]})"}});
    Run("tips = Engine.Resources.LoadAll('tips', Engine.TextAsset)");
    // Two texts count, a before b: c.template is no text, and tipsy.txt merely begins with the
    // same letters as the folder.
    EXPECT_EQ(Eval<std::string>("#tips .. tips[1].name .. tips[2].text"), "2aB");
    EXPECT_TRUE(Eval<bool>("Engine.Resources.Load('a') == nil and Engine.Resources.Load('tips/a') == tips[1]"));

    const Ref<GameObject> old = &GameObject::Create("Old");
    // The change of scene waits for the next frame, so the old object is still alive right after
    // the call.
    Scenes::LoadFirst();
    EXPECT_TRUE(old);
    Frames();
    EXPECT_FALSE(old);
    EXPECT_NE(Scene::Find("Title"), nullptr);
}

} // namespace
} // namespace vorpel
