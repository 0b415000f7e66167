#include "editor/EditorObj.h"

#include "editor/EditorMng.h"
#include "engine/world/Required.h"
#include "scene/battle/AnimationController.h"

namespace vorpel {

void Describe(Class<AI>& c) {
    c.Constant("AI_1", AI::AI_1);
    c.Constant("AI_2", AI::AI_2);
    c.Constant("AI_3", AI::AI_3);
}
VORPEL_REGISTER(AI);

void EditorObj::Describe(Class<EditorObj, Behaviour>& c) {
    c.Field<&EditorObj::modelName>("modelName", Authored).Label("[模型名称]");
    c.Field<&EditorObj::ai>("ai", Authored).Label("[AI行为]");
    c.Field<&EditorObj::id>("id", Authored).Label("[配置ID]");
    c.Field<&EditorObj::speed>("speed", Authored);
    c.Field<&EditorObj::animationController>("animationController", Authored);
}
VORPEL_REGISTER(EditorObj);

void EditorObj::StartMove() {
    StartSequence(Move());
}

Sequence EditorObj::Move() {
    constexpr float arrivalDistance = 5;
    animationController = gameObject().GetComponent<AnimationController>();
    if (animationController) animationController->Play("move", 1);
    while (true) {
        const Vector3 tower = Required(*this, *EditorMng::Inst, "editor root").towerPos;
        StepTowards(tower);
        if (glm::distance(transform().Position(), tower) < arrivalDistance) break;
        co_await FixedStep{};
    }
    Arrive();
}

void EditorObj::StepTowards(const Vector3& tower) {
    Transform& place = transform();
    place.LookAt({tower.x, place.Position().y, tower.z});
    place.SetPosition(place.Position() + place.Forward() * (speed * Time::fixedDelta));
}

// Those who have arrived in this frame are still children of the group, so counting its children would not do.
void EditorObj::Arrive() {
    hasArrived = true;
    const auto isThere = [](const Transform* child) {
        const auto* monster = child->gameObject().GetComponent<EditorObj>();
        return monster && monster->hasArrived;
    };
    const Transform* group = transform().Parent();
    const bool isLast = group && std::ranges::all_of(group->Children(), isThere);
    Destroy(isLast ? &group->gameObject() : &gameObject());
}

} // namespace vorpel
