/*
 * Holds the level's settings and waves, and turns them into a document and back. SetQueue gathers
 * the waves from the children into `queueArray`, which DestroyQueue and the preview then work
 * from. Serialize and UnSerialize hand the whole root to a writer and a reader, while the Find
 * methods and AddMonster resolve names to templates and point groups. Since the lists are
 * snapshots of the object tree, they must be collected again after the tree has changed by other
 * means.
 */
#include "editor/EditorMng.h"

#include "editor/CollectChildren.h"
#include "editor/LevelReader.h"
#include "editor/LevelWriter.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/world/Gizmos.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TSlider.h"

namespace vorpel {

void EditorMng::Describe(Class<EditorMng, Behaviour>& c) {
    c.Doc(
        "The root of the level editor: the level's settings, its waves (its children after the first), and the "
        "controls of the preview.");
    c.Field<&EditorMng::chaterT>("chaterT", Authored)
        .Header("--------依赖组件,与编辑无关--------")
        .Doc("The text that shows the chapter as `第N章` when the root wakes; the root fails to wake without it.");
    c.Field<&EditorMng::levelT>("levelT", Authored)
        .Doc("The text that shows the level as `第N关` when the root wakes.");
    c.Field<&EditorMng::nowTimeT>("nowTimeT", Authored)
        .Doc("The text that shows the preview's time, to hundredths, and the whole time, while the preview runs.");
    c.Field<&EditorMng::slider>("slider", Authored)
        .Doc(
            "The preview's time slider, from 0 to `wholeTime`, with a marker for each wave; the preview starts at its "
            "value.");
    c.Field<&EditorMng::input>("input", Authored)
        .Doc("The field where a time in seconds is typed, for `btn` to move the slider to.");
    c.Field<&EditorMng::btn>("btn", Authored)
        .Doc("The button that moves the slider to the time typed in `input`; text that is no number is an error.");
    c.Field<&EditorMng::pointPre>("pointPre", Authored)
        .Doc("The template of a wave's marker on the slider; its text at `Image/Text` shows the wave's time.");
    c.Field<&EditorMng::startBtn>("startBtn", Authored)
        .Doc("The button that starts the preview from the slider's time.");
    c.Field<&EditorMng::stopBtn>("stopBtn", Authored)
        .Doc("The button that ends the preview and puts the waves back as they were when the root woke.");
    c.Field<&EditorMng::monsterPreArray>("monsterPreArray", Authored)
        .Doc("The monsters' templates, each named after its model with `_editor` behind; the last of a name counts.");

    c.Field<&EditorMng::chater>("chater", Authored)
        .Header("----------编辑器部分--------")
        .Label("[章节]")
        .Doc("The level's chapter, written as `chapter`; -1, which cannot be saved, until set.");
    c.Field<&EditorMng::layer>("layer", Authored)
        .Label("[关卡]")
        .Doc("The level's number within its chapter, written as `layer`; -1, which cannot be saved, until set.");
    c.Field<&EditorMng::mapSource>("mapSource", Authored)
        .Label("[使用地图资源]")
        .Doc("The environment that the level is played in, written by its name as `map_source`.");
    c.Field<&EditorMng::isBossLevel>("isBossLevel", Authored)
        .Label("[是否为boss关]")
        .Doc("Whether it is a boss level, written as `is_boss_level`, 1 or 0.");
    c.Field<&EditorMng::isNight>("isNight", Authored)
        .Label("[是否为黑夜模式]")
        .Doc("Whether the level is played at night, written as `is_night`, 1 or 0.");
    c.Field<&EditorMng::isGold>("isGold", Authored)
        .Label("[是否为金币关]")
        .Doc("Whether it is a gold level, written as `is_gold`, 1 or 0.");
    c.Field<&EditorMng::isRaciness>("isRaciness", Authored)
        .Label("[是否为爽快关](爽快关，怪死亡播放金币掉落特效)")
        .Doc("Whether a dying monster plays the effect of falling gold, written as `is_raciness`, 1 or 0.");
    c.Field<&EditorMng::isView>("isView", Authored)
        .Label("使用拖动预览时间节点")
        .Doc("Meant for previewing by dragging the time slider; it is not saved, and nothing reads it.");
    c.Field<&EditorMng::randomPosGroup>("randomPosGroup", Authored)
        .Label("随机点位组")
        .Doc(
            "The point groups: each child of one is a spawn point, which a group placed `randomPos` picks from by "
            "name.");
    c.Field<&EditorMng::queueArray>("queueArray", Authored)
        .Hidden()
        .Doc("The waves, collected from the children after the first and ordered by their times.");
    c.Field<&EditorMng::wholeTime>("wholeTime", Authored)
        .Hidden()
        .Doc("The level's length in seconds, written as `wholeTime`; the time slider runs to it.");
    c.Field<&EditorMng::sliderValue>("sliderValue", Authored).Hidden().Doc("Kept with the template; nothing reads it.");
    c.Field<&EditorMng::towerPos>("towerPos", Authored)
        .Hidden()
        .Doc("The tower's world position: monsters walk to it in the preview, and groups are written relative to it.");
    c.Field<&EditorMng::cacheQueue>("cacheQueue", Authored)
        .Doc("Inactive copies of the waves as they were when the root woke, which ending the preview puts back.");
    c.Field<&EditorMng::startView>("startView", Authored)
        .Doc("True while the preview runs, which moves the time slider on with the game's time.");
}
VORPEL_REGISTER(EditorMng);

// The list is rebuilt from the children, sorted, and the order written back to the tree. With
// children of the times 30, 10 and 20 behind the scene's own, the waves end at the places 1, 2 and
// 3 as 10, 20 and 30.
void EditorMng::SetQueue() {
    queueArray = CollectChildren<EditorQueue>(transform(), 1);
    // SortQueue::Compare gives 1 for equal times, so the test for below 0 is false both ways
    // round, as a sort needs. Being stable, the sort then keeps waves of the same time in the
    // order of the children.
    std::ranges::stable_sort(queueArray, [](const auto& x, const auto& y) { return SortQueue::Compare(*x, *y) < 0; });
    // Place 0 belongs to the scene's own child. Going upwards matters: a wave moved to its place
    // comes from further back, so those already placed stay put.
    int place = 1;
    for (const Ref<EditorQueue>& wave : queueArray) wave->transform().SetSiblingIndex(place++);
}

// The list is emptied before anything is destroyed, so `queueArray` holds no dying wave meanwhile.
// Waves that are children but were not collected stay.
void EditorMng::DestroyQueue() {
    const std::vector<Ref<EditorQueue>> waves = std::exchange(queueArray, {});
    for (auto wave = waves.rbegin(); wave != waves.rend(); ++wave) {
        // Destroying at once and not at the end of the frame is what lets StopPreview call
        // SetQueue straight afterwards without collecting the old waves again.
        if (*wave) DestroyImmediate(&(*wave)->gameObject());
    }
}

// An InvalidLevel is turned into the empty text, a log line and `refusal`; other exceptions pass
// through to the caller. A success does not clear `refusal`, so read it only after an empty
// result.
std::string EditorMng::Serialize() {
    try {
        return LevelWriter(*this).Write();
    } catch (const InvalidLevel& fault) {
        LogError(fault.what(), fault.advice);
        refusal = fmt::format("{},{}", fault.what(), fault.advice);
        return "";
    }
}

// The text is parsed in full before the reader starts, so malformed JSON fails before the root is
// touched.
void EditorMng::UnSerialize(std::string_view s) {
    LevelReader(*this).Read(Json::Parse(s));
}

// Goes out at the info level, with the error in red by markup and the advice plain behind it.
// Serialize builds `refusal` separately to keep that markup out.
void EditorMng::LogError(std::string_view errorStr, std::string_view toDo) {
    Log::Info("<color=red>{}</color>,{}", errorStr, toDo);
}

// Searches from the back, so a later template overrides an earlier one of the same name; empty
// entries are skipped. The model "bat" looks for "bat_editor".
GameObject* EditorMng::FindTemplate(std::string_view modelName) const {
    const std::string name = std::string(modelName).append(EditorObj::templateSuffix);
    const auto found = std::find_if(monsterPreArray.rbegin(), monsterPreArray.rend(),
                                    [&](const auto& each) { return each && each->Name() == name; });
    return found != monsterPreArray.rend() ? found->Get() : nullptr;
}

// Both checks come before the clone is made, so a failure leaves the group as it was. The clone is
// entered in `objes` as well as in the tree, which spares the caller a SetObjs.
EditorObj& EditorMng::AddMonster(EditorGroup& group, const std::string& modelName) const {
    GameObject* original = FindTemplate(modelName);
    if (!original) throw Error("There is no template \"{}{}\"", modelName, EditorObj::templateSuffix);
    // Without this check the clone's missing component would be dereferenced below.
    if (!original->GetComponent<EditorObj>()) throw Error("The template \"{}\" has no EditorObj", original->Name());
    EditorObj& monster = *Instantiate(*original, &group.transform())->GetComponent<EditorObj>();
    monster.modelName = modelName;
    group.objes.emplace_back(&monster);
    return monster;
}

// Searches from the front, so here the first of a name wins, unlike FindTemplate.
GameObject* EditorMng::FindPointGroup(std::string_view name) const {
    const auto found =
        std::ranges::find_if(randomPosGroup, [&](const auto& each) { return each && each->Name() == name; });
    return found != randomPosGroup.end() ? found->Get() : nullptr;
}

// Outlines the ground as a rectangle at height 1, centred on x = 0. For the two base maps it runs
// from -13 to 13 in x and from -36 to 20 in z, which is 26 by 56; for the others it is 24 by 44.
void EditorMng::OnDrawGizmos(Gizmos& gizmos) {
    struct Ground {
        float halfWidth, bottom, top;
    };
    constexpr Ground militaryBase{13, -36, 20};
    constexpr Ground elsewhere{12, -31, 13};
    constexpr float height = 1;

    const bool isBase = mapSource == MapSource::env_junshijidi || mapSource == MapSource::env_junshijidi_boss;
    const auto [x, bottom, top] = isBase ? militaryBase : elsewhere;
    // The corners must follow one another around the edge, since the loop joins neighbours;
    // another order would draw diagonals.
    const std::array<Vector3, 4> corners{
        {{x, height, top}, {-x, height, top}, {-x, height, bottom}, {x, height, bottom}}};
    gizmos.color = {0, 1, 1, 1};
    // The remainder closes the outline: the fourth line runs from corner 3 to (3 + 1) % 4 = 0.
    for (size_t i = 0; i < corners.size(); ++i) gizmos.DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

} // namespace vorpel
