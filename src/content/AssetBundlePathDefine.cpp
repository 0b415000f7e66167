#include "content/AssetBundlePathDefine.h"

#include "core/crypto/VorpelALG.h"
#include "engine/io/Files.h"
#include "engine/object/Class.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

Static<std::optional<std::vector<std::string>>> searchedFolders;
Static<std::optional<std::string>> cachePath;

} // namespace

void AssetBundlePathDefine::Describe(Class<AssetBundlePathDefine>& c) {
    c.Constant("platform", platform);
    c.Constant("outTmpPath", outTmpPath);
    c.Constant("luaOutTmpPath", luaOutTmpPath);
    c.Property<&loadedPath, &SetLoadedPath>("loadedPath");
    c.Property<&editorLuaExportPath>("editorLuaExportPath");
    c.Property<&editorExportPath>("editorExportPath");
    c.Property<&projectExportPath>("projectExportPath");
    c.Property<&deCompressPath>("deCompressPath");
    c.Property<&downloadTmpPath>("downloadTmpPath");
    c.Property<&apkTempPath>("apkTempPath");
}
VORPEL_REGISTER(AssetBundlePathDefine);

std::string AssetBundlePathDefine::platformHexName() {
    return VorpelALG::EncodeHexString(platform);
}

std::string AssetBundlePathDefine::editorLuaExportPath() {
    return Path(luaOutTmpPath) / platformHexName();
}

std::string AssetBundlePathDefine::editorExportPath() {
    return Path(outTmpPath) / platformHexName();
}

std::string AssetBundlePathDefine::projectExportPath() {
    return Path(Application::StreamingAssetsPath()) / platformHexName();
}

std::string AssetBundlePathDefine::deCompressPath() {
    return Path(Application::PersistentDataPath()) / platformHexName();
}

std::string AssetBundlePathDefine::downloadTmpPath() {
    return Path(Application::PersistentDataPath()) / "download_tmp";
}

std::optional<std::string> AssetBundlePathDefine::apkTempPath() {
    if (!*cachePath && *askCachePath) cachePath = (*askCachePath)();
    return *cachePath;
}

const std::vector<std::string>& AssetBundlePathDefine::loadedPath() {
    if (!*searchedFolders) SetLoadedPath({deCompressPath(), projectExportPath()});
    return **searchedFolders;
}

void AssetBundlePathDefine::SetLoadedPath(std::vector<std::string> folders) {
    searchedFolders = std::move(folders);
}

std::vector<std::string> AssetBundlePathDefine::PlacesOf(std::string_view packageFileName) {
    std::vector<std::string> places;
    for (const std::string& folder : loadedPath()) {
        const Path place = Path(folder) / packageFileName;
        if (&folder == &loadedPath().back() || Files::IsFile(place)) places.push_back(place);
    }
    return places;
}

} // namespace vorpel
