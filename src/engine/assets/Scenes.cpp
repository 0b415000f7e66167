/*
 * Opens and closes scenes, and remembers which roots came from which path. Opening and closing go
 * through the load queue, so the list changes when the queued step runs and not at the call. The
 * first scene takes another way: it is loaded from the resources directly and clears the list.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/LoadQueue.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"

namespace vorpel {
namespace {

struct OpenScene {
    std::string path;
    std::vector<Ref<GameObject>> roots;
};

Static<std::vector<OpenScene>> openScenes;

void CloseNow(const std::string& path) {
    // The same path may be in the list several times. The search runs from the back, so of the
    // scenes a, b, a, closing "a" takes the third and leaves the first.
    const auto last = std::find_if(openScenes->rbegin(), openScenes->rend(),
                                   [&](const OpenScene& scene) { return scene.path == path; });
    if (last == openScenes->rend()) return;
    const OpenScene scene = std::move(*last);
    // The base of a reverse iterator lies one element further on, so `next` is needed to erase the
    // element that was found.
    openScenes->erase(std::next(last).base());
    for (const Ref<GameObject>& root : scene.roots) {
        // The topmost ancestor decides, since a root may have been given a parent after it was
        // opened: below a kept object it survives.
        if (root && !root->transform().Root().gameObject().IsKept()) DestroyImmediate(root);
    }
}

} // namespace

void Scenes::OpenFirst() {
    openScenes->clear();
    const auto scene = Resources::Load<SceneAsset>(firstScene);
    if (!scene) throw Error("{}/{}: the first scene cannot be loaded", Application::DataPath(), Resources::fileName);
    // These roots are not recorded, so `Close` finds no entry for the first scene.
    scene->Open();
}

void Scenes::LoadFirst() {
    World::Current().ReplaceScene(OpenFirst);
}

LoadHandle Scenes::Open(const std::string& path) {
    // Cuts the extension off: "maps/a.scene" becomes "maps/a". Without a dot, `rfind` gives `npos`
    // and the whole path remains.
    const std::string name = path.substr(0, path.rfind('.'));
    const Ref<Package> package = Package::Holding(name);
    const auto open = [package, name, path]() -> Ref<Object> {
        const Ref<SceneAsset> scene = package ? package->LoadAsset<SceneAsset>(name) : nullptr;
        if (!scene) {
            Log::Error("The scene {} cannot be opened", path);
            return nullptr;
        }
        std::vector<Ref<GameObject>> roots = scene->Open();
        openScenes->push_back({path, std::move(roots)});
        return scene;
    };
    return World::Use<LoadQueue>().After(package ? package->Prepare(name) : std::vector<LoadJob>(), open);
}

LoadHandle Scenes::Close(const std::string& path) {
    return World::Use<LoadQueue>().After({}, [path] {
        CloseNow(path);
        return nullptr;
    });
}

} // namespace vorpel
