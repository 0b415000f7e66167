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
    c.Doc(
        "Where content lives on the device: the shipped and persistent content folders, and the order they are "
        "searched in.");
    c.Constant("platform", platform).Doc("The platform whose hex name is the content folders' last part: \"android\".");
    c.Constant("outTmpPath", outTmpPath)
        .Doc("Where the editor exports packages, relative to the working folder: \"VorpelOutput/AssetBundle/\".");
    c.Constant("luaOutTmpPath", luaOutTmpPath)
        .Doc("Where the editor exports script files, relative to the working folder: \"VorpelOutput/Lua/\".");
    c.Property<&loadedPath, &SetLoadedPath>("loadedPath")
        .Doc("The folders searched for a package, in order: the persistent one, then the shipped one, unless set.");
    c.Property<&editorLuaExportPath>("editorLuaExportPath").Doc("`luaOutTmpPath` followed by the platform's hex name.");
    c.Property<&editorExportPath>("editorExportPath").Doc("`outTmpPath` followed by the platform's hex name.");
    c.Property<&projectExportPath>("projectExportPath")
        .Doc("The shipped content folder: the platform's hex name in the streaming assets.");
    c.Property<&deCompressPath>("deCompressPath")
        .Doc("The persistent content folder, which updates go into: the platform's hex name in the data folder.");
    c.Property<&downloadTmpPath>("downloadTmpPath")
        .Doc("The folder \"download_tmp\" of the persistent data, where downloads wait until they are complete.");
    c.Property<&apkTempPath>("apkTempPath")
        .Doc("The device's cache folder, asked of the native bridge once; nil where it has none.");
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
