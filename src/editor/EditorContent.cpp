/*
 * Finds the editor scene and the monster templates, first in the game's resources and then in
 * packages. The constructor settles whether there is a manifest; without one, only the resources
 * are searched. Packages go by their index in the manifest's `abs` list; OpenListed opens them and
 * keeps them in `opened` for later calls, and the destructor unloads them.
 */
#include "editor/EditorContent.h"

#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/HexFileName.h"
#include "editor/EditorObj.h"
#include "engine/assets/Resources.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

/// A package that is not shipped is taken from the files that were packed for the content host.
std::optional<Path> FindPackageFile(const std::string& fileName) {
    for (const std::string& place : AssetBundlePathDefine::PlacesOf(fileName)) {
        if (Files::IsFile(place)) return place;
    }
    const Path hosted = Path(Application::DataPath()) / "update" / fileName;
    return Files::IsFile(hosted) ? std::optional(hosted) : std::nullopt;
}

void AppendMonsterTemplates(Package& package, std::vector<Ref<GameObject>>& templates) {
    for (const std::string& name : package.AssetNames()) {
        if (!name.ends_with(EditorObj::templateSuffix)) continue;
        if (Ref<GameObject> original = package.LoadAsset<GameObject>(name)) templates.push_back(std::move(original));
    }
}

} // namespace

EditorContent::EditorContent() : manifest(*AppConfig::instance) {
    if (!manifest && FindPackageFile(PackageFileName(*AppConfig::configAssetName))) manifest = AppConfig::Load();
}

EditorContent::~EditorContent() {
    for (const auto& [index, package] : opened) {
        // A null entry stands for a package whose file was not found.
        if (package) package->Unload(false);
    }
}

Ref<SceneAsset> EditorContent::LoadScene() {
    if (auto scene = Resources::Load<SceneAsset>(sceneName); scene || !manifest) return scene;
    const std::vector<std::string>& files = manifest->Lists().abs;
    const auto listed = std::ranges::find(files, PackageFileName(sceneName));
    // `abs` and `info` run in parallel, so the place found in one is the index that OpenListed
    // uses in the other.
    const Ref<Package> package = listed != files.end() ? OpenListed(listed - files.begin()) : nullptr;
    return package ? package->LoadAsset<SceneAsset>(sceneName) : nullptr;
}

std::vector<Ref<GameObject>> EditorContent::LoadMonsterTemplates() {
    std::vector<Ref<GameObject>> templates;
    if (Package* resources = Resources::Find()) AppendMonsterTemplates(*resources, templates);
    if (!manifest) return templates;
    // The suffix is compared in its file name form, so that only packages named like a template
    // are opened. This counts on PackageFileName turning the end of a name into the end of the
    // file name.
    const std::string ending = PackageFileName(EditorObj::templateSuffix);
    const std::vector<std::string>& files = manifest->Lists().abs;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!files[i].ends_with(ending)) continue;
        if (const Ref<Package> package = OpenListed(i)) AppendMonsterTemplates(*package, templates);
    }
    return templates;
}

// Opens what `depend` lists and nothing else, so that list has to hold the package's own index
// too; otherwise the last line gives null. With `depend` {3, 7, 9} and 3 already open,
// OpenListed(9) opens 7 and 9. A file that is not found is remembered as null and not looked for
// again.
Ref<Package> EditorContent::OpenListed(size_t index) {
    const AppConfigABDepends& lists = manifest->Lists();
    for (const int needed : lists.info[index]->depend) {
        if (opened.contains(needed)) continue;
        const std::optional<Path> file = FindPackageFile(lists.abs[needed]);
        opened[needed] = file ? Package::LoadFromFile(*file) : nullptr;
    }
    return opened[index];
}

} // namespace vorpel
