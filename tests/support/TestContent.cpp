/*
 * Turns files given in memory into shipped packages, one for each asset, with the manifest and
 * atlas map that belong to them. The manifest is a set of parallel lists: an asset's index in the
 * folder is also its index in those lists, and load lists refer to packages by that number.
 * Everything is written below the export path, so a world has to exist first.
 */
#include "support/TestContent.h"

#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/AtlasRelative.h"
#include "content/HexFileName.h"
#include "engine/assets/AssetFolder.h"
#include "engine/assets/PackageFile.h"
#include "engine/base/Json.h"
#include "engine/io/Image.h"
#include "support/TempFolder.h"

namespace vorpel {
namespace {

std::vector<int> LoadListFor(const AssetFolder& folder, size_t index) {
    std::vector<int> list{static_cast<int>(index)};
    // The list grows while it is walked, so the loop goes by index: push_back may move the
    // elements. If 0 refers to 1, and 1 to 2 and 0, it grows from {0} to {0, 1} to {0, 1, 2}.
    // Skipping what is already listed is what ends a cycle; references that are not found in the
    // folder are left out.
    for (size_t i = 0; i < list.size(); ++i) {
        for (const std::string& reference : folder.Assets()[list[i]].references) {
            const auto other = folder.Find(reference);
            if (other && std::ranges::count(list, *other) == 0) list.push_back(static_cast<int>(*other));
        }
    }
    return list;
}

// Writes two arrays of equal length, in which the atlas at an index holds the sprite at that
// index. Init comes after the write.
void InstallAtlasMap(const AssetFolder& folder) {
    Json sprites = Json::Array();
    Json atlases = Json::Array();
    for (const AssetFiles& asset : folder.Assets()) {
        for (const std::string& part : asset.parts) {
            sprites.Push(part);
            atlases.Push(asset.name);
        }
    }
    const Json map = Json::Object{{"class", "AtlasRelative"}, {"sprites", sprites}, {"atlasName", atlases}};
    Files::Write(ShippedPackage(AtlasRelative::assetName), PackAssets({{"atlas_relative.asset", map.Write()}}));
    AtlasRelative::Init();
}

} // namespace

void InstallContent(const SourceFiles& files) {
    const TempFolder source;
    for (const auto& [path, content] : files) source.Write(path, content);
    AssetFolder folder(source.Path(), AssetFolder::Naming::ByFile);
    folder.Link();

    AppConfig::instance = Make<AppConfig>();
    AppConfigABDepends& lists = *(*AppConfig::instance)->depends;
    for (const AssetFiles& asset : folder.Assets()) {
        Files::Write(ShippedPackage(asset.name), PackageFile::Write({&asset, 1}));
        lists.info.push_back(std::make_shared<AppConfigABDependsItem>());
        // The size of abs is still this asset's index here, because its own name is pushed only on
        // the next line.
        lists.info.back()->depend = LoadListFor(folder, lists.abs.size());
        lists.abs.push_back(PackageFileName(asset.name));
    }
    lists.md5 = lists.md5ForCheck = std::vector<std::string>(lists.abs.size());
    lists.sizes.resize(lists.abs.size());
    InstallAtlasMap(folder);
}

Path ShippedPackage(std::string_view name) {
    return Path(AssetBundlePathDefine::projectExportPath()) / PackageFileName(name);
}

std::string PngOfSize(int width, int height) {
    return std::string(AsText(Image(width, height, {128, 128, 128, 255}).EncodePng()));
}

} // namespace vorpel
