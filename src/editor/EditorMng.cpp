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
    c.Field<&EditorMng::chaterT>("chaterT", Authored).Header("--------依赖组件,与编辑无关--------");
    c.Field<&EditorMng::levelT>("levelT", Authored);
    c.Field<&EditorMng::nowTimeT>("nowTimeT", Authored);
    c.Field<&EditorMng::slider>("slider", Authored);
    c.Field<&EditorMng::input>("input", Authored);
    c.Field<&EditorMng::btn>("btn", Authored);
    c.Field<&EditorMng::pointPre>("pointPre", Authored);
    c.Field<&EditorMng::startBtn>("startBtn", Authored);
    c.Field<&EditorMng::stopBtn>("stopBtn", Authored);
    c.Field<&EditorMng::monsterPreArray>("monsterPreArray", Authored);

    c.Field<&EditorMng::chater>("chater", Authored).Header("----------编辑器部分--------").Label("[章节]");
    c.Field<&EditorMng::layer>("layer", Authored).Label("[关卡]");
    c.Field<&EditorMng::mapSource>("mapSource", Authored).Label("[使用地图资源]");
    c.Field<&EditorMng::isBossLevel>("isBossLevel", Authored).Label("[是否为boss关]");
    c.Field<&EditorMng::isNight>("isNight", Authored).Label("[是否为黑夜模式]");
    c.Field<&EditorMng::isGold>("isGold", Authored).Label("[是否为金币关]");
    c.Field<&EditorMng::isRaciness>("isRaciness", Authored).Label("[是否为爽快关](爽快关，怪死亡播放金币掉落特效)");
    c.Field<&EditorMng::isView>("isView", Authored).Label("使用拖动预览时间节点");
    c.Field<&EditorMng::randomPosGroup>("randomPosGroup", Authored).Label("随机点位组");
    c.Field<&EditorMng::queueArray>("queueArray", Authored).Hidden();
    c.Field<&EditorMng::wholeTime>("wholeTime", Authored).Hidden();
    c.Field<&EditorMng::sliderValue>("sliderValue", Authored).Hidden();
    c.Field<&EditorMng::towerPos>("towerPos", Authored).Hidden();
    c.Field<&EditorMng::cacheQueue>("cacheQueue", Authored);
    c.Field<&EditorMng::startView>("startView", Authored);
}
VORPEL_REGISTER(EditorMng);

void EditorMng::SetQueue() {
    queueArray = CollectChildren<EditorQueue>(transform(), 1);
    std::ranges::stable_sort(queueArray, [](const auto& x, const auto& y) { return SortQueue::Compare(*x, *y) < 0; });
    int place = 1;
    for (const Ref<EditorQueue>& wave : queueArray) wave->transform().SetSiblingIndex(place++);
}

void EditorMng::DestroyQueue() {
    const std::vector<Ref<EditorQueue>> waves = std::exchange(queueArray, {});
    for (auto wave = waves.rbegin(); wave != waves.rend(); ++wave) {
        if (*wave) DestroyImmediate(&(*wave)->gameObject());
    }
}

std::string EditorMng::Serialize() {
    try {
        return LevelWriter(*this).Write();
    } catch (const InvalidLevel& fault) {
        LogError(fault.what(), fault.advice);
        refusal = fmt::format("{},{}", fault.what(), fault.advice);
        return "";
    }
}

void EditorMng::UnSerialize(std::string_view s) {
    LevelReader(*this).Read(Json::Parse(s));
}

void EditorMng::LogError(std::string_view errorStr, std::string_view toDo) {
    Log::Info("<color=red>{}</color>,{}", errorStr, toDo);
}

GameObject* EditorMng::FindTemplate(std::string_view modelName) const {
    const std::string name = std::string(modelName).append(EditorObj::templateSuffix);
    const auto found = std::find_if(monsterPreArray.rbegin(), monsterPreArray.rend(),
                                    [&](const auto& each) { return each && each->Name() == name; });
    return found != monsterPreArray.rend() ? found->Get() : nullptr;
}

EditorObj& EditorMng::AddMonster(EditorGroup& group, const std::string& modelName) const {
    GameObject* original = FindTemplate(modelName);
    if (!original) throw Error("There is no template \"{}{}\"", modelName, EditorObj::templateSuffix);
    if (!original->GetComponent<EditorObj>()) throw Error("The template \"{}\" has no EditorObj", original->Name());
    EditorObj& monster = *Instantiate(*original, &group.transform())->GetComponent<EditorObj>();
    monster.modelName = modelName;
    group.objes.emplace_back(&monster);
    return monster;
}

GameObject* EditorMng::FindPointGroup(std::string_view name) const {
    const auto found =
        std::ranges::find_if(randomPosGroup, [&](const auto& each) { return each && each->Name() == name; });
    return found != randomPosGroup.end() ? found->Get() : nullptr;
}

void EditorMng::OnDrawGizmos(Gizmos& gizmos) {
    struct Ground {
        float halfWidth, bottom, top;
    };
    constexpr Ground militaryBase{13, -36, 20};
    constexpr Ground elsewhere{12, -31, 13};
    constexpr float height = 1;

    const bool isBase = mapSource == MapSource::env_junshijidi || mapSource == MapSource::env_junshijidi_boss;
    const auto [x, bottom, top] = isBase ? militaryBase : elsewhere;
    const std::array<Vector3, 4> corners{
        {{x, height, top}, {-x, height, top}, {-x, height, bottom}, {x, height, bottom}}};
    gizmos.color = {0, 1, 1, 1};
    for (size_t i = 0; i < corners.size(); ++i) gizmos.DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

} // namespace vorpel
