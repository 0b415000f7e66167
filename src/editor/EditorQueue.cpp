/*
 * Describes a wave's timing for editing and saving, and plays the wave in the preview. Create
 * makes a wave, SetGroup brings its list, position and name up to date with the tree and
 * `bornTime`, and StartQueue plays the groups in the order of that list. Because playing reads
 * `groups` and not the children, SetGroup has to run after groups are added or removed.
 */
#include "editor/EditorQueue.h"

#include "editor/CollectChildren.h"
#include "editor/Decimals.h"

namespace vorpel {
namespace {

// Shared by Create and SetGroup, so that both name a wave alike.
std::string WaveName(float bornTime) {
    return "queue_" + GeneralForm(bornTime);
}

} // namespace

void EditorQueue::Describe(Class<EditorQueue, Behaviour>& c) {
    c.Doc(
        "One wave of a level in the editor: its children are its groups, which the preview shows one a fixed step "
        "after another.");
    c.Field<&EditorQueue::bornTime>("bornTime", Authored)
        .Label("[创建时间节点]")
        .Doc(
            "When the wave comes, in seconds from the level's start; waves are ordered by it, and -1, which cannot be "
            "saved, means unset.");
    c.Field<&EditorQueue::isView>("isView", Authored)
        .Label("[是否显示全部组，非编辑数据]")
        .Doc("Marks the wave for showing all its groups while editing; it is not saved, and nothing reads it.");
    c.Field<&EditorQueue::groupCount>("groupCount", Authored)
        .Label("[随机组数量]")
        .Doc(
            "How many of its groups the game picks at random, written in the wave's timing; below 1 the level is not "
            "saved.");
    c.Field<&EditorQueue::timeInterval>("timeInterval", Authored)
        .Label("[刷新时间间隔]")
        .Doc(
            "Seconds between the wave's refreshes, written in its timing; unless `groupCount` is 1, it must be above 0 "
            "to be saved.");
    c.Field<&EditorQueue::refreshCount>("refreshCount", Authored)
        .Label("[刷新次数]")
        .Doc("How often the wave refreshes, written in its timing; below 1 the level is not saved.");
    c.Field<&EditorQueue::refreshFrame>("refreshFrame", Authored)
        .Label("[刷怪时单只怪间隔帧]")
        .Doc("Frames between one monster and the next as the wave refreshes, written in its timing.");
    c.Field<&EditorQueue::groups>("groups", Authored)
        .Doc(
            "The wave's groups in the order of its children, as last collected; the preview shows them in this order.");
    c.Field<&EditorQueue::isStart>("isStart", Authored)
        .Doc("Whether the preview has started the wave; a started wave is not started again.");
}
VORPEL_REGISTER(EditorQueue);

// Just `bornTime` is filled in. `groupCount` and `refreshCount` stay 0, which is below what a
// saved level needs, so they must be set to at least 1 before saving.
EditorQueue& EditorQueue::Create(Transform& root, float bornTime) {
    GameObject& object = GameObject::Create(WaveName(bornTime), &root);
    object.transform().SetPosition(Vector3(0));
    auto& wave = object.AddComponent<EditorQueue>();
    wave.bornTime = bornTime;
    return wave;
}

// Moving the wave carries its groups along, so their offsets from it are kept while their world
// positions may shift. A change of `bornTime` reaches the object's name through this call. The
// monsters within the groups are not collected here; that takes EditorGroup::SetObjs.
void EditorQueue::SetGroup() {
    transform().SetLocalPosition(Vector3(0));
    groups = CollectChildren<EditorGroup>(transform());
    SetName(WaveName(bornTime));
}

void EditorQueue::StartQueue() {
    // The flag is tested here but raised in ShowGroups.
    if (!isStart) StartSequence(ShowGroups());
}

Sequence EditorQueue::ShowGroups() {
    // Raised before the first wait, so that a StartQueue arriving while the groups are still being
    // shown does nothing.
    isStart = true;
    // Goes by index and asks for the size anew, because `groups` may be changed while the sequence
    // waits, which would invalidate an iterator.
    for (size_t i = 0; i < groups.size(); ++i) {
        // A reference of its own, so that the loop below does not depend on the entry staying in
        // the list.
        const Ref<EditorGroup> group = groups[i];
        while (group) {
            group->StartGroup();
            co_await FixedStep{};
        }
    }
}

} // namespace vorpel
