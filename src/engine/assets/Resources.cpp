/*
 * Finds the application's built-in assets in a package beside its data, which is opened at the
 * first request and then held for later ones. Script and engine calls both go through the same two
 * loaders, and these ask `Find` for the package first. Without a package they give null or an
 * empty list instead of an error.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/PackageFile.h"
#include "engine/base/Static.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

Static<Ref<Package>> package;

} // namespace

void Resources::Describe(Class<Resources>& c) {
    c.Doc("The assets built into the application, in `resources.zip` of its folder, by their paths without extension.");
    c.StaticMethod("Load", [](std::string_view name, const ClassInfo* type) { return Load(name, type); })
        .Defaults(Value())
        .Doc("name, type",
             "The asset at `name`, such as \"ui/icons\", if it is a `type` (any, for nil); nil if there is none.");
    c.StaticMethod("LoadAll", [](std::string_view folder, const ClassInfo* type) { return LoadAll(folder, type); })
        .Defaults(Value())
        .Doc("folder, type",
             "Every asset in and below `folder` that is a `type` (any, for nil), in the order of their names.");
}
VORPEL_REGISTER_ENGINE(Resources);

Ref<Object> Resources::Load(std::string_view name, const ClassInfo* type) {
    Package* resources = Find();
    return resources ? resources->LoadAsset(name, type) : nullptr;
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const ClassInfo* type) {
    Package* resources = Find();
    if (!resources) return {};
    // The slash makes the folder match whole: "ui" becomes "ui/", which takes "ui/icons" but not
    // "uikit/icons". An empty folder stays empty, and every name starts with that.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<Ref<Object>> assets;
    for (const std::string& name : resources->AssetNames()) {
        if (!name.starts_with(prefix)) continue;
        // A null result is left out, so the list holds no empty references.
        if (Ref<Object> asset = resources->LoadAsset(name, type)) assets.push_back(std::move(asset));
    }
    return assets;
}

Package* Resources::Find() {
    if (*package) return package->Get();
    const Path path = Path(Application::DataPath()) / fileName;
    // Only a package that was opened is remembered. While the file is missing, each call looks for
    // it again and gives null.
    if (Files::IsFile(path)) package = Make<Package>(std::make_shared<PackageFile>(Files::Read(path), path));
    return package->Get();
}

} // namespace vorpel
