/*
 * Covers loads that hand back their result at once, with no frame passing: assets from packages,
 * and text, bytes and textures from disk or a web host. It also covers finding sprites and their
 * atlases by name. In the first test the manifest in AppConfig::instance decides whether an
 * updated package may stand in front of the shipped one.
 */
#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/Atlas.h"
#include "content/AtlasRelative.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/Md5.h"
#include "support/EngineTest.h"
#include "support/HttpHost.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

using BlockingLoads = EngineTest;

/// A manifest that lists the package file as it is now.
void ListAsItIs(const Path& package) {
    // The manifest is replaced whole, with size and MD5 taken from the file on disk, so a later
    // write to the package makes the entry stale.
    AppConfig::instance = Make<AppConfig>();
    AppConfigABDepends& lists = *(*AppConfig::instance)->depends;
    lists.abs = {package.filename().native()};
    lists.md5ForCheck = {Md5::HexOfFile(package)};
    lists.sizes = {static_cast<int>(*Files::Size(package))};
}

TEST_F(BlockingLoads, SearchTheUpdatesAndThenTheShippedContent) {
    const auto load = [] {
        const Ref<Object> asset = Loader::BlockLoadAsset("a", ClassOf<TextAsset>());
        return asset ? std::string(asset.As<TextAsset>()->Text()) : "none";
    };
    const Path update = folder / "data/616e64726f6964/61.ab";
    Files::Write(folder / "app/streaming/616e64726f6964/61.ab", PackAssets({{"a.txt", "shipped"}}));
    EXPECT_EQ(load(), "shipped");
    Files::Write(update, PackAssets({{"a.txt", "updated"}}));
    // The update is there but not listed, so it is passed over with an error.
    EXPECT_EQ(load(), "shipped");
    ListAsItIs(update);
    EXPECT_EQ(load(), "updated");
    EXPECT_EQ(Package::Holding("a"), nullptr);

    // These three bytes no longer match the listed size and MD5, so the load falls back to the
    // shipped package, and to nothing once loadedPath holds a single place. With the unlisted
    // update above, that makes three errors.
    Files::Write(update, "cut");
    EXPECT_EQ(load(), "shipped");
    Run("AssetBundlePathDefine.loadedPath = {AssetBundlePathDefine.deCompressPath}");
    EXPECT_EQ(load(), "none");
    log.ExpectError(update.native() + ": the manifest does not list this package with its size and MD5", 3);
}

TEST_F(BlockingLoads, ReadFilesAndAddresses) {
    // The file begins with a UTF-8 byte order mark, which the text load drops and the byte load
    // keeps: 3 + 4 = 7 bytes.
    folder.Write("files/a.txt", "\xEF\xBB\xBFtext");
    Files::Write(folder / "files/a.png", Image(3, 2).EncodePng());
    HttpHost host;
    host.ServeFolder(folder / "files");
    SetGlobal("disk", folder / "files/");
    SetGlobal("web", host.Url() + "/");
    for (const std::string place : {"disk", "web"}) {
        Run("place = " + place);
        EXPECT_EQ(Eval<std::string>("Loader.BlockLoadText(place .. 'a.txt')"), "text");
        EXPECT_EQ(Eval<int>("#Loader.BlockLoadBytes(place .. 'a.txt')"), 7);
        EXPECT_EQ(Eval<int>("Loader.BlockLoadTexture(place .. 'a.png').width"), 3);
        EXPECT_TRUE(
            Eval<bool>("Loader.BlockLoadText(place .. 'b') == nil and Loader.BlockLoadTexture(place .. 'b') == nil"));
    }
    EXPECT_TRUE(Eval<bool>("Loader.BlockLoadBytes(web .. 'b') == nil"));
    log.ExpectError("404", 2);
    EXPECT_THAT(ErrorOf("Loader.BlockLoadBytes(disk .. 'b')"), HasSubstr("files/b"));
}

TEST_F(BlockingLoads, TheAtlasMapKeepsTheFirstAtlasOfASprite) {
    EXPECT_EQ(AtlasRelative::GetAtlasName("coin"), std::nullopt);
    // The lists pair up by index: coin takes icons, its repeat under shop is reported and ignored,
    // and gem has no atlas at its place.
    Files::Write(Path(AssetBundlePathDefine::projectExportPath()) / PackageFileName("atlas_relative"),
                 PackAssets({{"atlas_relative.asset", R"({"class": "AtlasRelative",
                     "sprites": ["coin", "coin", "gem"], "atlasName": ["icons", "shop"]})"}}));
    AtlasRelative::Init();
    log.ExpectError("coin contains");
    EXPECT_EQ(AtlasRelative::GetAtlasName("coin"), "icons");
    EXPECT_EQ(AtlasRelative::GetAtlasName("gem"), std::nullopt);
}

TEST_F(BlockingLoads, ASpriteListFindsTheFirstOfEachName) {
    const auto atlas = Make<Atlas>();
    // The null entry must be stepped over. Both sprites share a name, so comparing pointers shows
    // which one was found.
    atlas->sprites = {nullptr, Make<Sprite>(), Make<Sprite>()};
    atlas->sprites[1]->SetName("coin");
    atlas->sprites[2]->SetName("coin");
    EXPECT_EQ(atlas->GetSpriteByName("coin"), atlas->sprites[1]);
    EXPECT_FALSE(atlas->GetSpriteByName("gem"));
}

} // namespace
} // namespace vorpel
