#pragma once

#include "editor/EditorMng.h"
#include "engine/base/Json.h"
#include "engine/io/Files.h"

namespace vorpel {

/// All that a tool does with a level, without the tool's windows. The layout is edited outside play mode, through the
/// fields and transforms of its objects; the preview plays a copy of the scene, so nothing it does is kept.
///
/// What cannot be done throws `Error`, with a message for the designer.
class LevelSession {
public:
    /// Leaves play mode, and opens the game's editor scene; or else the built-in one, with the game's "…_editor"
    /// templates. The level is empty and has no file.
    LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;
    ~LevelSession();

    /// A file that does not exist gives an empty level. One that does not load changes nothing.
    void Open(const Path& levelFile);

    /// Collects the layout and replaces the file in one step. A layout that is not valid leaves the file alone, and
    /// the message is the error and its advice, without markup.
    void Save() { SaveAs(file); }
    void SaveAs(const Path& levelFile);

    /// Empty until a file has been opened or saved.
    const Path& LevelFile() const { return file; }

    /// Looks at the whole layout, so ask when it matters and not in every frame.
    bool HasUnsavedChanges() const;

    /// The root that is edited. Its scene is inactive while the preview plays.
    EditorMng& Root() const { return *root; }

    /// The models that have a template, sorted.
    std::vector<std::string> ModelNames() const;

    /// After the last wave, with the least settings that can be saved.
    EditorQueue& AddWave();
    EditorGroup& AddGroup(EditorQueue& wave);
    EditorObj& AddMonster(EditorGroup& group, const std::string& modelName);

    /// A newly named member of `randomPosGroup`, and one more point of such a group.
    GameObject& AddPointGroup();
    GameObject& AddPoint(GameObject& pointGroup);

    /// True for a wave, a group, a monster, a point group and a point.
    bool CanDelete(const GameObject& object) const;
    void Delete(GameObject& object);

    /// Runs every collect operation: the waves get their names and their order.
    void Collect();

    /// Enters play mode with a copy of the scene, and presses its start button.
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(preview); }

    /// The root of the copy while the preview plays, else the one that is edited.
    EditorMng& ShownRoot() const { return preview ? *preview : *root; }

private:
    void RequireEditing() const;
    void Clear();
    void Load(std::string_view document);
    void RemoveOwnPointGroups();
    Json Fingerprint() const;

    Ref<GameObject> scene; ///< Holds all of the editor scene, so that one clone copies it with its references.
    Ref<EditorMng> root;
    Ref<EditorMng> preview;
    std::vector<Ref<GameObject>> ownPointGroups; ///< Those that belong to the level, and not to the scene.
    Path file;
    Json savedFingerprint;
};

} // namespace vorpel
