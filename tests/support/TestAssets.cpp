/*
 * Packs files given in memory into one package by way of a temporary folder, where AssetFolder
 * names them by path and links them before PackageFile writes the bytes; the other functions load,
 * install or merely try the result.
 */
#include "support/TestAssets.h"

#include "engine/assets/AssetFolder.h"
#include "engine/assets/PackageFile.h"
#include "engine/assets/Resources.h"
#include "engine/world/Application.h"
#include "support/TempFolder.h"

namespace vorpel {

Bytes PackAssets(const SourceFiles& files) {
    const TempFolder source;
    for (const auto& [path, content] : files) source.Write(path, content);
    AssetFolder assets(source.Path(), AssetFolder::Naming::ByPath);
    assets.Link();
    return PackageFile::Write(assets.Assets());
}

Ref<Package> OpenAssets(const SourceFiles& files) {
    return Package::LoadFromBytes(PackAssets(files), "test package");
}

void InstallResources(const SourceFiles& files) {
    Files::Write(Path(Application::DataPath()) / Resources::fileName, PackAssets(files));
}

// Only an Error counts as a refusal; an exception of another kind passes through to the test.
std::string RefusalOf(const SourceFiles& files) {
    try {
        PackAssets(files);
        return "";
    } catch (const Error& refusal) {
        return refusal.what();
    }
}

} // namespace vorpel
