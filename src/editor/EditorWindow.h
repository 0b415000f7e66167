#pragma once

#include "editor/LevelSession.h"
#include "engine/authoring/SceneView.h"

namespace vorpel {

/// What the designer sees of a `LevelSession`: a toolbar, the object tree, the scene view and the inspector.
class EditorWindow final : public Behaviour {
public:
    static void Describe(Class<EditorWindow, Behaviour>& c);

    /// Fills the screen, and takes over the window's close button. The session must last while frames run.
    static EditorWindow& Open(LevelSession& session);

    void OnGUI() override;

private:
    void ShowToolbar();
    void ShowLayoutButtons();
    void ShowPreviewButton();
    void ShowTree();
    void ShowScene();
    void ShowFields();
    void ShowStatus();
    bool AskBeforeLeaving();

    template <class T>
    T* SelectedOrAbove() const {
        return selected ? selected->GetComponentInParent<T>() : nullptr;
    }

    GameObject* SelectedPointGroup() const;
    void Add(const char* label, bool isPossible, const std::function<GameObject&()>& make);
    bool Save();
    void Leave();

    /// False, with the reason in the status line, when the action throws.
    bool Attempt(const std::function<void()>& action);

    LevelSession* session = nullptr;
    SceneView sceneView;
    Ref<GameObject> selected;
    std::string fileName;
    std::string status;
    bool isStatusFailure = false;
    bool isLeaving = false;
};

} // namespace vorpel
