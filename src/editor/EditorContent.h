#pragma once

#include <map>

#include "engine/assets/Package.h"
#include "engine/assets/SceneAsset.h"

namespace vorpel {

class AppConfig;

/// What a packed game offers the level editor, from its resources and its packages. The game need not have started,
/// and what has been loaded outlives this object.
class EditorContent {
public:
    /// The name of a game's own editor scene.
    static constexpr std::string_view sceneName = "editor";

    EditorContent();
    EditorContent(const EditorContent&) = delete;
    EditorContent& operator=(const EditorContent&) = delete;
    ~EditorContent();

    /// None when the game has no scene of that name.
    Ref<SceneAsset> LoadScene();

    /// The templates whose names end in "_editor".
    std::vector<Ref<GameObject>> LoadMonsterTemplates();

private:
    /// Opens it with all that it depends on. None when no folder holds it.
    Ref<Package> OpenListed(size_t index);

    Ref<AppConfig> manifest;
    std::map<size_t, Ref<Package>> opened; ///< By their places in the manifest.
};

} // namespace vorpel
