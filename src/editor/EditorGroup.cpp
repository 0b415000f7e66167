/*
 * Describes to the engine how a formation's placing is edited and saved, and runs the group in the
 * preview. Create makes an empty group under a wave, SetObjs refreshes `objes` from the children,
 * and StartGroup shows the group and sends the listed monsters off. StartGroup reads the list and
 * not the children, so a monster that was put there by other means than EditorMng::AddMonster
 * needs a SetObjs first.
 */
#include "editor/EditorGroup.h"

#include "editor/CollectChildren.h"

namespace vorpel {

// The enum counts from 1, so the styles are 1 to 4 in this order. Mind the name `randomPos`: as a
// style it picks from a named point group, while the field EditorGroup::randomPos is the centre
// used by the style `randomPoint`.
void Describe(Class<BornStyle>& c) {
    c.Doc("How the game chooses the position of a group of a wave.");
    c.Constant("fixedPoint", BornStyle::fixedPoint).Doc("At the group's own position.");
    c.Constant("randomPoint", BornStyle::randomPoint).Doc("At a random point within `randomR` of `randomPos`.");
    c.Constant("centerRandomPoint", BornStyle::centerRandomPoint)
        .Doc("At a random point between `insideR` and `outR` from the centre.");
    c.Constant("randomPos", BornStyle::randomPos)
        .Doc("At one of the points of the point group that `randomGroupName` names.");
}
VORPEL_REGISTER(BornStyle);

void EditorGroup::Describe(Class<EditorGroup, Behaviour>& c) {
    c.Doc(
        "One formation of a wave in the editor: its children are its monsters, and its position is written relative to "
        "the tower.");
    c.Field<&EditorGroup::objes>("objes", Authored)
        .Doc("The group's monsters in the order of its children, as last collected; a group without any is not saved.");
    c.Field<&EditorGroup::bornStyle>("bornStyle", Authored)
        .Label("[固定点位/随机点位]")
        .Doc(
            "How the game chooses the group's position, written as `born_style`; `randomPos` needs `randomGroupName`.");
    c.Field<&EditorGroup::randomPos>("randomPos", Authored)
        .Label("[范围随机点位中心坐标]")
        .Doc("The centre of a random placing, written as `random_pos`, rounded to hundredths.");
    c.Field<&EditorGroup::randomR>("randomR", Authored)
        .Label("随机点位半径")
        .Doc("The radius of a random placing about `randomPos`, written as `random_r`.");
    c.Field<&EditorGroup::insideR>("insideR", Authored)
        .Label("[中心随机内径]")
        .Doc("The inner radius of a random placing about the centre, written as `inside_r`.");
    c.Field<&EditorGroup::outR>("outR", Authored)
        .Label("[中心随机外径]")
        .Doc("The outer radius of a random placing about the centre, written as `out_r`.");
    c.Field<&EditorGroup::limitX>("limitX", Authored)
        .Label("[X绝对值限制]")
        .Doc("The bound on the absolute value of the group's x, written as `limitX`.");
    c.Field<&EditorGroup::randomGroupName>("randomGroupName", Authored)
        .Label("[给定点位组随机，填写组名]")
        .Doc(
            "The name of the point group in `EditorMng.randomPosGroup` that a `randomPos` placing picks from; it must "
            "exist to be saved.");
    c.Field<&EditorGroup::isKeepGroup>("isKeepGroup", Authored)
        .Label("[是否保持阵型]")
        .Doc("Whether the game keeps the group's formation, written as `keepGroup`, 1 or 0.");
    c.Field<&EditorGroup::isStart>("isStart", Authored)
        .Doc("Whether the preview has started the group; a started group is not started again.");
    c.Field<&EditorGroup::randomPosArray>("randomPosArray", Authored)
        .Doc("The local positions of the named point group's points, as last written; nil until a level is saved.");
}
VORPEL_REGISTER(EditorGroup);

// Sets the world position and not the local one, so the group lands at the origin even when the
// wave stands elsewhere. The wave's `groups` is left as it was until EditorQueue::SetGroup
// collects again.
EditorGroup& EditorGroup::Create(Transform& wave) {
    GameObject& object = GameObject::Create("group", &wave);
    object.transform().SetPosition(Vector3(0));
    return object.AddComponent<EditorGroup>();
}

// Replaces the whole list, so calling it twice leaves no duplicates.
void EditorGroup::SetObjs() {
    objes = CollectChildren<EditorObj>(transform());
}

void EditorGroup::StartGroup() {
    // Tests and raises the flag in one step, so a repeated call returns before it can start a
    // second walk.
    if (std::exchange(isStart, true)) return;
    gameObject().SetActive(true);
    // Walks over a copy, so that a change to `objes` while the monsters are being started cannot
    // invalidate the loop.
    for (const Ref<EditorObj>& monster : std::vector(objes)) {
        if (monster) monster->StartMove();
    }
}

} // namespace vorpel
