/*
 * Turns a scene file into a dormant tree under a nameless holder, and clones that tree whenever
 * the scene is opened. Decoding parses the text first and leaves the building of objects to the
 * finishing step. Opening clones the holder as a whole, frees the clone's children from it and
 * then lets them enter the scene one by one.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AuthoredDocument.h"
#include "engine/assets/TemplateReader.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

Asset::Finish DecodeScene(const AssetFiles& files) {
    return [document = AuthoredDocument(files.Text())](Asset& asset) {
        const auto scene = Make<SceneAsset>();
        asset.Add(scene);
        document.Read([&](const Json& json) { scene->Read(json, asset); });
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {SceneAsset::extension}, .decode = DecodeScene});

void SceneAsset::Describe(Class<SceneAsset, Object>& c) {
    c.Doc(
        "A scene file from a package, its objects kept dormant, from which the scene can be opened any number of "
        "times.");
    c.Abstract();
}

void SceneAsset::Read(const Json& json, Asset& asset) {
    TemplateReader(asset).ReadObjects(*holder, json.At("objects").AsArray());
}

std::vector<Ref<GameObject>> SceneAsset::Open() const {
    // A clone without a parent would wake at once, while its objects are not yet roots.
    GameObject& backstage = GameObject::CreateDormant("");
    // Runs however the function is left, also by an exception. By a normal end the roots have
    // moved out, so only the backstage and the emptied clone of the holder go.
    const ScopeExit clear([&] { ObjectStore::DestroyNow(backstage); });
    const Ref<GameObject> clone = Instantiate(*holder, &backstage.transform());

    std::vector<Ref<GameObject>> roots;
    // The loop walks a copy of the list, because `SetParent` takes each root out of the original.
    for (Transform* root : std::vector(clone->transform().Children())) {
        root->SetParent(nullptr, false);
        roots.emplace_back(&root->gameObject());
    }
    // No root enters before all of them are detached. Entering one may affect those after it,
    // hence the check of each reference at its turn.
    for (const Ref<GameObject>& root : roots) {
        if (root) root->EnterScene();
    }
    return roots;
}

} // namespace vorpel
