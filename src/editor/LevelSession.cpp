/*
 * Edits, saves and previews one level, with the whole scene held under a single object. Opening
 * and saving each end by taking a fingerprint of the layout, and unsaved changes are a difference
 * from it. Saving works on collected lists, so it collects first. The preview is a separate clone;
 * while it exists the editing methods throw, and opening a file ends it.
 */
#include "editor/LevelSession.h"

#include <set>

#include "editor/BuiltInEditorScene.h"
#include "editor/CollectChildren.h"
#include "editor/EditorContent.h"
#include "editor/LevelReader.h"
#include "editor/LevelWriter.h"
#include "engine/base/Within.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/World.h"
#include "ui/controls/values/TSlider.h"

namespace vorpel {
namespace {

/// Null when the game has no editor scene. One without an editor root is some other scene of that name.
EditorMng* OpenGamesEditorScene(EditorContent& content, GameObject& scene) {
    const Ref<SceneAsset> asset = content.LoadScene();
    if (!asset) return nullptr;
    const std::vector<Ref<GameObject>> objects = asset->Open();
    // Under one parent, a single search, clone or destroy reaches all that the asset opened.
    for (const Ref<GameObject>& object : objects) object->transform().SetParent(&scene.transform(), false);
    auto* root = scene.GetComponentInChildren<EditorMng>(true);
    if (!root) std::ranges::for_each(objects, DestroyImmediate);
    return root;
}

// Goes from the top down, since each collect fills the list that the next loop walks.
void CollectLayout(EditorMng& root) {
    root.SetQueue();
    for (const Ref<EditorQueue>& wave : root.queueArray) {
        wave->SetGroup();
        for (const Ref<EditorGroup>& group : wave->groups) group->SetObjs();
    }
}

/// Each group is to appear only when its turn comes.
void SetStageForPreview(EditorMng& root) {
    CollectLayout(root);
    for (const Ref<EditorQueue>& wave : root.queueArray) {
        wave->gameObject().SetActive(true);
        for (const Ref<EditorGroup>& group : wave->groups) group->gameObject().SetActive(false);
    }
    const Canvas* canvas = root.slider ? root.slider->gameObject().GetComponentInParent<Canvas>() : nullptr;
    if (canvas) canvas->gameObject().SetActive(true);
}

} // namespace

LevelSession::LevelSession() {
    World::Current().SetPlaying(false);
    EditorContent content;
    scene = &GameObject::Create("Level editor");
    root = OpenGamesEditorScene(content, *scene);
    if (!root) {
        root = &BuildEditorScene(scene->transform());
        root->monsterPreArray = content.LoadMonsterTemplates();
    }
    // A wave that was the first child would never be collected.
    if (root->transform().ChildCount() == 0) GameObject::Create("Scenery", &root->transform());
    Clear();
    // Taken after clearing, so that a new session reports no unsaved changes.
    savedFingerprint = Fingerprint();
}

LevelSession::~LevelSession() {
    // The preview is a tree of its own and would outlive the scene destroyed below.
    Stop();
    DestroyImmediate(scene);
}

void LevelSession::Open(const Path& levelFile) {
    Stop();
    std::error_code unknown;
    // Only a file known to be absent gives an empty level. With another status, such as one that
    // could not be determined, the read is tried, so that a failure is not taken for a new level.
    if (std::filesystem::status(levelFile, unknown).type() == std::filesystem::file_type::not_found) {
        Clear();
    } else {
        const std::string document = Files::ReadText(levelFile);
        Within(levelFile.string(), [&] { Load(document); });
    }
    // Reached only after a successful load, so a failed one keeps the former file and fingerprint.
    file = levelFile;
    savedFingerprint = Fingerprint();
}

void LevelSession::SaveAs(const Path& levelFile) {
    if (levelFile.empty()) throw Error("The level has no file to be saved in");
    Collect();
    const std::string document = root->Serialize();
    // An empty document means that the level was refused. Throwing here, before the replacement,
    // leaves the file on disk as it was.
    if (document.empty()) throw Error("{}", root->Refusal());
    Files::Replace(levelFile, document);
    file = levelFile;
    savedFingerprint = Fingerprint();
}

bool LevelSession::HasUnsavedChanges() const {
    return Fingerprint() != savedFingerprint;
}

std::vector<std::string> LevelSession::ModelNames() const {
    std::set<std::string> names;
    for (const Ref<GameObject>& original : root->monsterPreArray) {
        // Skips empty entries and names without the suffix. With "_editor" as the suffix,
        // "wolf_editor" is listed as "wolf", and the set drops duplicates.
        if (!original || !original->Name().ends_with(EditorObj::templateSuffix)) continue;
        names.insert(original->Name().substr(0, original->Name().size() - EditorObj::templateSuffix.size()));
    }
    return {names.begin(), names.end()};
}

EditorQueue& LevelSession::AddWave() {
    constexpr float usualGap = 10;
    RequireEditing();
    float bornTime = 0;
    // Starts at child 1, because the first child is never a wave. Waves born at 5 and 20 put the
    // new one at 30 and raise `wholeTime` to at least 40; without waves it is born at 0.
    for (const auto& wave : CollectChildren<EditorQueue>(root->transform(), 1)) {
        bornTime = std::max(bornTime, wave->bornTime + usualGap);
    }
    EditorQueue& wave = EditorQueue::Create(root->transform(), bornTime);
    wave.transform().SetLocalPosition(Vector3(0));
    // `LevelWriter` refuses counts below 1, and asks for a time interval only when `groupCount` is
    // not 1, so none is set.
    wave.groupCount = 1;
    wave.refreshCount = 1;
    root->queueArray.emplace_back(&wave);
    root->wholeTime = std::max(root->wholeTime, bornTime + usualGap);
    return wave;
}

EditorGroup& LevelSession::AddGroup(EditorQueue& wave) {
    constexpr Vector3 beforeTower{0, 0, -25};
    RequireEditing();
    EditorGroup& group = EditorGroup::Create(wave.transform());
    // Set in world space, so the offset from the tower is the same wherever the wave stands.
    group.transform().SetPosition(root->towerPos + beforeTower);
    wave.groups.emplace_back(&group);
    return group;
}

EditorObj& LevelSession::AddMonster(EditorGroup& group, const std::string& modelName) {
    constexpr float spacing = 2;
    RequireEditing();
    // Counted before the new monster joins: the first stands at 0, the second at 2, the third at
    // 4.
    const auto neighbours = static_cast<float>(group.transform().ChildCount());
    EditorObj& monster = root->AddMonster(group, modelName);
    monster.transform().SetLocalPosition({neighbours * spacing, 0, 0});
    return monster;
}

GameObject& LevelSession::AddPointGroup() {
    RequireEditing();
    // Only a first guess, as the scene may use such names too. With two own groups it tries
    // points_3, and goes on to points_4 if that is taken. Names must differ because groups refer
    // to point groups by name.
    size_t number = ownPointGroups.size() + 1;
    while (root->FindPointGroup(fmt::format("points_{}", number))) ++number;
    GameObject& pointGroup = GameObject::Create(fmt::format("points_{}", number), &scene->transform());
    ownPointGroups.emplace_back(&pointGroup);
    root->randomPosGroup.emplace_back(&pointGroup);
    return pointGroup;
}

GameObject& LevelSession::AddPoint(GameObject& pointGroup) {
    RequireEditing();
    return GameObject::Create("point", &pointGroup.transform());
}

bool LevelSession::CanDelete(const GameObject& object) const {
    const auto isPointGroup = [this](const GameObject& candidate) {
        return std::ranges::any_of(root->randomPosGroup, [&](const auto& each) { return each.Get() == &candidate; });
    };
    const Transform* parent = object.transform().Parent();
    if (IsPlaying() || !parent) return false;
    // A point has no component to tell it by, so it is known by its parent.
    if (isPointGroup(object) || isPointGroup(parent->gameObject())) return true;
    return parent->IsChildOf(root->transform()) &&
           (object.GetComponent<EditorQueue>() || object.GetComponent<EditorGroup>() ||
            object.GetComponent<EditorObj>());
}

void LevelSession::Delete(GameObject& object) {
    RequireEditing();
    if (!CanDelete(object)) throw Error("\"{}\" is no part of the level", object.Name());
    DestroyImmediate(&object);
    // A reference to a destroyed object tests as null, which is how the entry of a deleted point
    // group is found.
    std::erase_if(root->randomPosGroup, [](const auto& each) { return !each; });
    Collect();
}

void LevelSession::Collect() {
    CollectLayout(*root);
}

void LevelSession::Play() {
    if (IsPlaying()) return;
    // Switched off before cloning, so that the copy is inactive too and can be staged before it
    // runs. Play mode is on by the time the copy is activated.
    scene->SetActive(false);
    preview = scene->CloneFor(*root, nullptr, false).As<EditorMng>();
    SetStageForPreview(*preview);
    World::Current().SetPlaying(true);
    preview->transform().Root().gameObject().SetActive(true);
    preview->StartPreview();
}

void LevelSession::Stop() {
    if (!IsPlaying()) return;
    // This also makes `preview` test as null, so `IsPlaying` turns false without a reset.
    DestroyImmediate(&preview->transform().Root().gameObject());
    World::Current().SetPlaying(false);
    scene->SetActive(true);
}

void LevelSession::RequireEditing() const {
    if (IsPlaying()) throw Error("Stop the preview first");
}

void LevelSession::Clear() {
    root->SetQueue();
    // `LevelWriter::Write` refuses a chapter or layer of -1, so an empty level cannot be saved
    // until both are set.
    root->UnSerialize(R"({"level": {"chapter": -1, "layer": -1, "map_source": "env_junshijidi", "queue": []}})");
    RemoveOwnPointGroups();
}

// A document holds the points of a group but not the name of their point group. Equal lists become one group again.
void LevelSession::Load(std::string_view document) {
    // Comes before the first change, so that a document that fails here leaves the level
    // untouched.
    const std::vector<LevelReader::PointList> lists = LevelReader::ReadPointLists(Json::Parse(document));
    root->SetQueue();
    root->UnSerialize(document);
    // Waits until the document has been accepted, since a failed load must keep the old point
    // groups.
    RemoveOwnPointGroups();

    std::vector<std::vector<Vector3>> known; // Runs parallel to `ownPointGroups`.
    // Point lists A, B, A give three groups two point groups, the first and third sharing a name.
    // A new list is added to both vectors at once, which keeps their indices equal; both start
    // empty.
    const auto nameFor = [&](const std::vector<Vector3>& points) {
        const size_t index = std::ranges::find(known, points) - known.begin();
        if (index == known.size()) {
            known.push_back(points);
            GameObject& pointGroup = AddPointGroup();
            for (const Vector3& point : points) AddPoint(pointGroup).transform().SetLocalPosition(point);
        }
        return ownPointGroups[index]->Name();
    };
    auto list = lists.begin();
    for (const Ref<EditorQueue>& wave : root->queueArray) {
        for (const Ref<EditorGroup>& group : wave->groups) {
            // Moves on for each group, also one without points. That keeps step with
            // `ReadPointLists`, which has an entry for every group in the same order.
            if (const LevelReader::PointList& points = *list++) group->randomGroupName = nameFor(*points);
        }
    }
}

void LevelSession::RemoveOwnPointGroups() {
    // The member is emptied first, then its objects are destroyed. Point groups that came with the
    // scene stay.
    std::ranges::for_each(std::exchange(ownPointGroups, {}), DestroyImmediate);
    std::erase_if(root->randomPosGroup, [](const auto& each) { return !each; });
}

// It goes by the objects and not by the collected lists, and holds also for a layout that cannot be saved.
Json LevelSession::Fingerprint() const {
    const LevelWriter writer(*root);
    Json parts;
    parts.Push(writer.Settings());
    for (const auto& wave : CollectChildren<EditorQueue>(root->transform(), 1)) {
        parts.Push(LevelWriter::Timing(*wave));
        for (const auto& group : CollectChildren<EditorGroup>(wave->transform())) {
            parts.Push(writer.Placement(*wave, *group));
            // The points are compared and not the name, so moving a point counts as a change. Null
            // fills the place when there is no such point group.
            const GameObject* pointGroup = root->FindPointGroup(group->randomGroupName.value_or(""));
            parts.Push(pointGroup ? LevelWriter::Points(*pointGroup) : Json());
            for (const auto& monster : CollectChildren<EditorObj>(group->transform())) {
                parts.Push(LevelWriter::Monster(*monster));
            }
        }
    }
    return parts;
}

} // namespace vorpel
