#include "editor/EditorGroup.h"

#include "editor/CollectChildren.h"

namespace vorpel {

void Describe(Class<BornStyle>& c) {
    c.Constant("fixedPoint", BornStyle::fixedPoint);
    c.Constant("randomPoint", BornStyle::randomPoint);
    c.Constant("centerRandomPoint", BornStyle::centerRandomPoint);
    c.Constant("randomPos", BornStyle::randomPos);
}
VORPEL_REGISTER(BornStyle);

void EditorGroup::Describe(Class<EditorGroup, Behaviour>& c) {
    c.Field<&EditorGroup::objes>("objes", Authored);
    c.Field<&EditorGroup::bornStyle>("bornStyle", Authored).Label("[固定点位/随机点位]");
    c.Field<&EditorGroup::randomPos>("randomPos", Authored).Label("[范围随机点位中心坐标]");
    c.Field<&EditorGroup::randomR>("randomR", Authored).Label("随机点位半径");
    c.Field<&EditorGroup::insideR>("insideR", Authored).Label("[中心随机内径]");
    c.Field<&EditorGroup::outR>("outR", Authored).Label("[中心随机外径]");
    c.Field<&EditorGroup::limitX>("limitX", Authored).Label("[X绝对值限制]");
    c.Field<&EditorGroup::randomGroupName>("randomGroupName", Authored).Label("[给定点位组随机，填写组名]");
    c.Field<&EditorGroup::isKeepGroup>("isKeepGroup", Authored).Label("[是否保持阵型]");
    c.Field<&EditorGroup::isStart>("isStart", Authored);
    c.Field<&EditorGroup::randomPosArray>("randomPosArray", Authored);
}
VORPEL_REGISTER(EditorGroup);

EditorGroup& EditorGroup::Create(Transform& wave) {
    GameObject& object = GameObject::Create("group", &wave);
    object.transform().SetPosition(Vector3(0));
    return object.AddComponent<EditorGroup>();
}

void EditorGroup::SetObjs() {
    objes = CollectChildren<EditorObj>(transform());
}

void EditorGroup::StartGroup() {
    if (std::exchange(isStart, true)) return;
    gameObject().SetActive(true);
    for (const Ref<EditorObj>& monster : std::vector(objes)) {
        if (monster) monster->StartMove();
    }
}

} // namespace vorpel
