/*
 * Turns the collected layout into the text of a level document, and stops at the first fault with
 * an `InvalidLevel` that names the place and carries separate advice. Writing walks the collected
 * lists from waves to groups to monsters, so these must be up to date. The checks sit in that walk
 * and not in the functions that convert settings, timing, placement, monsters and points. Those
 * can therefore also describe a layout that cannot be saved, as the session's fingerprint does.
 */
#include "editor/LevelWriter.h"

#include "editor/Decimals.h"

namespace vorpel {
namespace {

constexpr const char* setAndRetry = "设置后再试！";

// Never returns, so callers may use what they have just tested without an else.
[[noreturn]] void RefuseLevel(std::string_view where, std::string_view fault, const char* advice) {
    throw InvalidLevel(fmt::format("保存失败：{}{}", where, fault), advice);
}

void CheckWave(const EditorQueue& wave) {
    const std::string& name = wave.Name();
    if (wave.bornTime < 0) RefuseLevel(name, "未设置时间节点！", "设置时间后重试！");
    if (wave.groupCount < 1) RefuseLevel(name, "未设置随机数！", "设置后重试！");
    // The interval matters only between several groups: a count of 1 passes with an interval of 0,
    // a count of 3 does not.
    if (wave.groupCount != 1 && wave.timeInterval <= 0) RefuseLevel(name, "未设置时间间隔！", "设置后重试！");
    if (wave.refreshCount <= 0) RefuseLevel(name, "未设置刷新次数！", "设置后重试！");
    if (wave.groups.empty()) RefuseLevel(name, "为空队列！", "设置组或删除此空队列后再试！");
}

void CheckMonster(const EditorObj& monster, std::string_view where) {
    if (!monster.modelName || monster.modelName->empty()) RefuseLevel(where, "未指定模型！！", setAndRetry);
    if (monster.id <= 0) RefuseLevel(where, "未指定配置！！", setAndRetry);
}

Json RoundedTriple(const Vector3& value) {
    return Json::Array{RoundToHundredths(value.x), RoundToHundredths(value.y), RoundToHundredths(value.z)};
}

/// An angle of 0 may come back from its quaternion a hair below 360, which would round to 360.
Vector3 AnglesOf(const Component& component) {
    constexpr float fullTurnButForNoise = 359.999f;
    const Vector3 angles = component.transform().LocalEulerAngles();
    // Chosen axis by axis: (0, 359.9995, 90) becomes (0, 0, 90), while 359.99 stays.
    return glm::mix(angles, Vector3(0), glm::greaterThan(angles, Vector3(fullTurnButForNoise)));
}

// Keeps an unset text apart from an empty one: the first is written as null, the second as "".
Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

} // namespace

std::string LevelWriter::Write() const {
    // Either one at -1 counts as unset. Tested before the waves, so this is reported ahead of
    // their faults.
    if (root.chater == -1 || root.layer == -1) throw InvalidLevel("保存失败！！", "请设置章节/关卡后重试！");
    Json waves = Json::Array();
    for (const Ref<EditorQueue>& wave : root.queueArray) waves.Push(WriteWave(*wave));
    Json level = Settings();
    level.Set("queue", std::move(waves));
    Json document;
    document.Set("level", std::move(level));
    return document.Write();
}

// Leaves out "queue", which `Write` adds. Flags become 0 or 1, the form that the reader's `FlagOf`
// expects.
Json LevelWriter::Settings() const {
    return Json::Object{
        {"chapter", root.chater},
        {"layer", root.layer},
        {"map_source", MapSourceName(root.mapSource)},
        {"wholeTime", Widen(root.wholeTime)},
        {"is_boss_level", int{root.isBossLevel}},
        {"is_night", int{root.isNight}},
        {"is_gold", int{root.isGold}},
        {"is_raciness", int{root.isRaciness}},
    };
}

// The order is the format: `LevelReader::ReadWave` takes these by index, and `WriteWave` appends
// the groups to the same array from index 5 on.
Json LevelWriter::Timing(const EditorQueue& wave) {
    return Json::Array{Widen(wave.bornTime), wave.groupCount, Widen(wave.timeInterval), wave.refreshCount,
                       wave.refreshFrame};
}

// The position is an offset from the tower in world space: a group at x = 12.5 with the tower at
// 10 gives 2.5. The wave's own turn is not written elsewhere, so it is added here axis by axis
// without wrapping: 350 and 20 give 370.
Json LevelWriter::Placement(const EditorQueue& wave, const EditorGroup& group) const {
    return Json::Object{
        {"groupPos", RoundedTriple(group.transform().Position() - root.towerPos)},
        {"groupRotation", RoundedTriple(AnglesOf(group) + AnglesOf(wave))},
        {"born_style", static_cast<int>(group.bornStyle)},
        {"inside_r", Widen(group.insideR)},
        {"out_r", Widen(group.outR)},
        {"random_r", Widen(group.randomR)},
        {"limitX", Widen(group.limitX)},
        {"keepGroup", int{group.isKeepGroup}},
        {"random_pos", RoundedTriple(group.randomPos)},
    };
}

Json LevelWriter::Monster(const EditorObj& monster) {
    return Json::Object{
        {"model_name", TextOrNull(monster.modelName)},
        {"ai_id", TextOrNull(monster.ai)},
        {"config_id", monster.id},
        {"monster_pos", RoundedTriple(monster.transform().LocalPosition())},
        {"monster_rotation", RoundedTriple(AnglesOf(monster))},
    };
}

// Positions are local to the point group and, unlike the other triples, do not go through
// `RoundToHundredths`.
Json LevelWriter::Points(const GameObject& pointGroup) {
    Json points = Json::Array();
    for (const Transform* child : pointGroup.transform().Children()) {
        const Vector3& point = child->LocalPosition();
        points.Push(Json::Array{Widen(point.x), Widen(point.y), Widen(point.z)});
    }
    return points;
}

Json LevelWriter::WriteWave(const EditorQueue& wave) const {
    CheckWave(wave);
    Json written = Timing(wave);
    for (size_t k = 0; k < wave.groups.size(); ++k) {
        written.Push(WriteGroup(wave, *wave.groups[k], fmt::format("{}第{}组", wave.Name(), k + 1)));
    }
    return written;
}

Json LevelWriter::WriteGroup(const EditorQueue& wave, EditorGroup& group, const std::string& where) const {
    Json written = Placement(wave, group);
    // Other styles get no such member, which `ReadPointLists` returns as no value. A missing point
    // group is reported before an empty group.
    if (group.bornStyle == BornStyle::randomPos) written.Set("random_pos_array", WritePoints(group, where));
    if (group.objes.empty()) RefuseLevel(where, "为空组！！", setAndRetry);
    Json monsters = Json::Array();
    for (size_t j = 0; j < group.objes.size(); ++j) {
        CheckMonster(*group.objes[j], fmt::format("{}第{}怪", where, j + 1));
        monsters.Push(Monster(*group.objes[j]));
    }
    written.Set("monster", std::move(monsters));
    return written;
}

Json LevelWriter::WritePoints(EditorGroup& group, const std::string& where) const {
    const std::string name = group.randomGroupName.value_or("");
    if (name.empty()) RefuseLevel(where, "为给定随机点位刷新组，但未设置随机点位组！", setAndRetry);
    const GameObject* pointGroup = root.FindPointGroup(name);
    if (!pointGroup) RefuseLevel(where, "为给定随机点位刷新组，但EditorSpace不存在填写的组！", setAndRetry);
    // Besides returning the points, this stores them in the group, which is why the group is not
    // const. Starting from a new list keeps a second save from appending to the first.
    group.randomPosArray.emplace();
    for (const Transform* child : pointGroup->transform().Children()) {
        group.randomPosArray->push_back(child->LocalPosition());
    }
    return Points(*pointGroup);
}

} // namespace vorpel
