/*
 * Draws the level editor anew on each OnGUI call and passes the user's actions to a LevelSession.
 * The panels share one selection, `selected`, which the tree, the scene and the add buttons change
 * and the inspector and the layout buttons read. Actions go through Attempt, which turns an Error
 * into the text of the status bar. Closing the application goes through Leave, which may put a
 * dialog in the way until the user has answered.
 */
#include "editor/EditorWindow.h"

#include "editor/EditorGroup.h"
#include "editor/EditorObj.h"
#include "engine/authoring/Gui.h"
#include "engine/authoring/Inspector.h"
#include "engine/authoring/ObjectTree.h"
#include "engine/device/InputSystem.h"
#include "engine/device/Screen.h"

namespace vorpel {
namespace {

constexpr float editorBarHeight = 42;
// Tree and inspector take these shares of the width, and the scene gets the remaining 0.48.
constexpr float editorTreeShare = 0.2f;
constexpr float editorInspectorShare = 0.32f;
constexpr Color editorFailureColor{1, 0.45f, 0.4f, 1};

// Patterns for the three kinds of handle. Their object is null here and is filled in by HandlesOf
// on a copy.
constexpr SceneView::Handle groupHandle{nullptr, {1, 0.8f, 0.2f, 0.6f}, 10};
constexpr SceneView::Handle monsterHandle{nullptr, {1, 0.3f, 0.3f, 1}, 4};
constexpr SceneView::Handle spawnPointHandle{nullptr, {0.4f, 1, 0.4f, 1}, 4};

// The handles point at live objects without owning them, so the list is built afresh for each
// drawing and should not be kept.
std::vector<SceneView::Handle> HandlesOf(const EditorMng& root) {
    std::vector<SceneView::Handle> handles;
    const auto add = [&](const SceneView::Handle& kind, const Component& component) {
        handles.emplace_back(kind).object = &component.gameObject();
    };
    for (const auto* group : root.gameObject().GetComponentsInChildren<EditorGroup>()) add(groupHandle, *group);
    for (const auto* monster : root.gameObject().GetComponentsInChildren<EditorObj>()) add(monsterHandle, *monster);
    for (const Ref<GameObject>& points : root.randomPosGroup) {
        if (!points) continue;
        for (const Transform* point : points->transform().Children()) add(spawnPointHandle, *point);
    }
    return handles;
}

} // namespace

// The panels for editing are needed while no preview runs, hence the edit mode.
void EditorWindow::Describe(Class<EditorWindow, Behaviour>& c) {
    c.RunsInEditMode();
}

// The window keeps a bare pointer to the session, so the session must outlive it. The root is
// selected at first, which opens the inspector on the level's own settings.
EditorWindow& EditorWindow::Open(LevelSession& session) {
    Gui::Prepare();
    auto& window = GameObject::Create("Editor Window").AddComponent<EditorWindow>();
    window.session = &session;
    window.selected = &session.Root().gameObject();
    window.fileName = session.LevelFile().string();
    // Sends a request to close through Leave, so that unsaved changes can be asked about first.
    World::Use<InputSystem>().onCloseRequested = Callback<void()>(&window, &EditorWindow::Leave);
    return window;
}

void EditorWindow::OnGUI() {
    const Vector2 screen = Screen::Size();
    // Rounded to whole pixels, and used as the end of one column and the start of the next, so
    // neighbours meet without a gap. On a screen of 1280 by 720 the tree ends at 256, the scene at
    // 870, and the status bar starts at 678.
    const float treeEnd = std::round(screen.x * editorTreeShare);
    const float sceneEnd = std::round(screen.x * (1 - editorInspectorShare));
    const float statusTop = screen.y - editorBarHeight;
    const auto column = [&](float from, float to) { return Rect::Between({from, editorBarHeight}, {to, statusTop}); };

    Gui::Panel("Toolbar", {0, 0, screen.x, editorBarHeight}, [this] { ShowToolbar(); });
    // The preview is seen through the scene's own camera, and has its own controls.
    if (session->IsPlaying()) return;
    Gui::Panel("Objects", column(0, treeEnd), [this] { ShowTree(); });
    Gui::Panel("Scene", column(treeEnd, sceneEnd), [this] { ShowScene(); });
    Gui::Panel("Inspector", column(sceneEnd, screen.x), [this] { ShowFields(); });
    Gui::Panel("Status", {0, statusTop, screen.x, editorBarHeight}, [this] { ShowStatus(); });
    // Drawn on each pass while the question is open; AskBeforeLeaving returns true once it is
    // answered.
    if (isLeaving) Gui::Dialog("Unsaved changes", [this] { return AskBeforeLeaving(); });
}

void EditorWindow::ShowToolbar() {
    // Stands outside the block below, which is disabled during a preview, or the Stop button could
    // not be pressed.
    ShowPreviewButton();
    Gui::SameLine();
    Gui::EnabledIf(!session->IsPlaying(), [this] {
        if (Gui::Button("Save")) Save();
        ShowLayoutButtons();
        // A level that already has a file is saved under that name, so the field is offered only
        // while there is none. The return leaves just this lambda.
        if (!session->LevelFile().empty()) return;
        Gui::SameLine();
        Gui::Label("File");
        Gui::SameLine();
        Gui::TextField("file", fileName);
    });
}

void EditorWindow::ShowPreviewButton() {
    if (session->IsPlaying()) {
        if (Gui::Button("Stop")) Attempt([this] { session->Stop(); });
    } else if (Gui::Button("Play")) {
        Attempt([this] { session->Play(); });
    }
}

// The targets are worked out once, before any button is drawn, so a button that changes `selected`
// does not affect those after it in the same pass.
void EditorWindow::ShowLayoutButtons() {
    auto* wave = SelectedOrAbove<EditorQueue>();
    auto* group = SelectedOrAbove<EditorGroup>();
    GameObject* points = SelectedPointGroup();
    const std::vector<std::string> models = session->ModelNames();

    Add("Add wave", true, [&]() -> GameObject& { return session->AddWave().gameObject(); });
    // `wave` may be null here. It is dereferenced inside the callback, which runs on a press, and
    // the button is enabled only with a wave.
    Add("Add group", wave != nullptr, [&]() -> GameObject& { return session->AddGroup(*wave).gameObject(); });
    Gui::SameLine();
    Gui::EnabledIf(group && !models.empty(), [&] {
        const std::optional<size_t> model = Gui::Menu("Add monster", models);
        // The menu's answer is an index into `models`, so it must be looked up in the same list
        // that was shown.
        if (model && group) Attempt([&] { selected = &session->AddMonster(*group, models[*model]).gameObject(); });
    });
    Add("Add point group", true, [&]() -> GameObject& { return session->AddPointGroup(); });
    Add("Add point", points != nullptr, [&]() -> GameObject& { return session->AddPoint(*points); });
    Gui::SameLine();
    Gui::EnabledIf(selected && session->CanDelete(*selected), [&] {
        // The selection is cleared before the object is deleted, so no panel drawn later in the
        // pass follows a dangling pointer. It stays cleared even if the deletion fails.
        if (Gui::Button("Delete")) Attempt([&] { session->Delete(*std::exchange(selected, nullptr)); });
    });
}

// The new object becomes the selection. If `make` throws, the assignment never happens and the old
// selection stays.
void EditorWindow::Add(const char* label, bool isPossible, const std::function<GameObject&()>& make) {
    Gui::SameLine();
    Gui::EnabledIf(isPossible, [&] {
        if (Gui::Button(label)) Attempt([&] { selected = &make(); });
    });
}

// Finds the point group that the selection lies in, so with a point selected "Add point" adds a
// sibling to it.
GameObject* EditorWindow::SelectedPointGroup() const {
    if (!selected) return nullptr;
    for (const Ref<GameObject>& points : session->Root().randomPosGroup) {
        if (points && selected->transform().IsChildOf(points->transform())) return points.Get();
    }
    return nullptr;
}

// Point groups may stand outside the root. Those below it already appear in its tree, and drawing
// them again would list them twice.
void EditorWindow::ShowTree() {
    const EditorMng& root = session->Root();
    ShowObjectTree(root.gameObject(), selected);
    for (const Ref<GameObject>& points : root.randomPosGroup) {
        if (points && !points->transform().IsChildOf(root.transform())) ShowObjectTree(*points, selected);
    }
}

void EditorWindow::ShowScene() {
    sceneView.Show(HandlesOf(session->Root()), selected);
}

void EditorWindow::ShowFields() {
    // Nothing is selected after a deletion, and the inspector is then left empty.
    if (!selected) return;
    // The root hides this field, yet the document needs it.
    if (auto* root = selected->GetComponent<EditorMng>()) Gui::NumberField("Whole time in seconds", root->wholeTime);
    ShowInspector(*selected);
}

void EditorWindow::ShowStatus() {
    Gui::Label(status.empty() ? fileName : status, isStatusFailure ? editorFailureColor : Color::white);
}

// The missing name is thrown inside the action, so it reaches the status bar like a failure of the
// session. The message of success must be set there too, since Attempt clears the status before it
// runs the action.
bool EditorWindow::Save() {
    return Attempt([this] {
        if (fileName.empty()) throw Error("Type the name of the file to save to");
        session->SaveAs(fileName);
        status = "Saved " + fileName;
    });
}

// The preview is stopped first because OnGUI draws no dialog while one runs. Without unsaved
// changes the application quits at once.
void EditorWindow::Leave() {
    Attempt([this] { session->Stop(); });
    isLeaving = session->HasUnsavedChanges();
    if (!isLeaving) Application::Quit();
}

bool EditorWindow::AskBeforeLeaving() {
    Gui::Label("The level has changes that are not saved.");
    // The three answers are gathered before one is acted on, so that all the buttons are drawn in
    // this pass.
    const bool saves = Gui::Button("Save and leave");
    Gui::SameLine();
    const bool discards = Gui::Button("Discard them");
    Gui::SameLine();
    const bool stays = Gui::Button("Cancel");
    // Save is called only if its button was pressed, and quitting depends on its success. If it
    // fails, the application stays, yet the dialog closes because an answer was given, and the
    // status bar shows the reason.
    if (discards || (saves && Save())) Application::Quit();
    isLeaving = !saves && !discards && !stays;
    return !isLeaving;
}

// Returns whether the action went through. It catches just Error, so other exceptions pass on to
// the caller. The old message is cleared first, so a success that sets none leaves the bar to show
// the file name.
bool EditorWindow::Attempt(const std::function<void()>& action) {
    status.clear();
    isStatusFailure = false;
    try {
        action();
    } catch (const Error& failure) {
        status = failure.what();
        isStatusFailure = true;
    }
    return !isStatusFailure;
}

} // namespace vorpel
