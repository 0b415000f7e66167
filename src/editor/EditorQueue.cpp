#include "editor/EditorQueue.h"

#include "editor/CollectChildren.h"
#include "editor/Decimals.h"

namespace vorpel {
namespace {

std::string WaveName(float bornTime) {
    return "queue_" + GeneralForm(bornTime);
}

} // namespace

void EditorQueue::Describe(Class<EditorQueue, Behaviour>& c) {
    c.Field<&EditorQueue::bornTime>("bornTime", Authored).Label("[创建时间节点]");
    c.Field<&EditorQueue::isView>("isView", Authored).Label("[是否显示全部组，非编辑数据]");
    c.Field<&EditorQueue::groupCount>("groupCount", Authored).Label("[随机组数量]");
    c.Field<&EditorQueue::timeInterval>("timeInterval", Authored).Label("[刷新时间间隔]");
    c.Field<&EditorQueue::refreshCount>("refreshCount", Authored).Label("[刷新次数]");
    c.Field<&EditorQueue::refreshFrame>("refreshFrame", Authored).Label("[刷怪时单只怪间隔帧]");
    c.Field<&EditorQueue::groups>("groups", Authored);
    c.Field<&EditorQueue::isStart>("isStart", Authored);
}
VORPEL_REGISTER(EditorQueue);

EditorQueue& EditorQueue::Create(Transform& root, float bornTime) {
    GameObject& object = GameObject::Create(WaveName(bornTime), &root);
    object.transform().SetPosition(Vector3(0));
    auto& wave = object.AddComponent<EditorQueue>();
    wave.bornTime = bornTime;
    return wave;
}

void EditorQueue::SetGroup() {
    transform().SetLocalPosition(Vector3(0));
    groups = CollectChildren<EditorGroup>(transform());
    SetName(WaveName(bornTime));
}

void EditorQueue::StartQueue() {
    if (!isStart) StartSequence(ShowGroups());
}

Sequence EditorQueue::ShowGroups() {
    isStart = true;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Ref<EditorGroup> group = groups[i];
        while (group) {
            group->StartGroup();
            co_await FixedStep{};
        }
    }
}

} // namespace vorpel
