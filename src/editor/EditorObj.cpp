/*
 * Walks a monster to the tower in the preview and clears it away on arrival. StartMove launches
 * the sequence Move, which takes one step per fixed step of the world until the tower is near, and
 * then calls Arrive. The tower's position comes from the root in EditorMng::Inst, so a root must
 * have woken before a monster sets off.
 */
#include "editor/EditorObj.h"

#include "editor/EditorMng.h"
#include "engine/world/Required.h"
#include "scene/battle/AnimationController.h"

namespace vorpel {

void Describe(Class<AI>& c) {
    c.Doc(
        "An AI behaviour of a monster by its number; the editor writes a monster's `ai` as text, and does not read "
        "these.");
    c.Constant("AI_1", AI::AI_1).Doc("The AI behaviour numbered 1.");
    c.Constant("AI_2", AI::AI_2).Doc("The AI behaviour numbered 2.");
    c.Constant("AI_3", AI::AI_3).Doc("The AI behaviour numbered 3.");
}
VORPEL_REGISTER(AI);

void EditorObj::Describe(Class<EditorObj, Behaviour>& c) {
    c.Doc(
        "One monster of a level in the editor; in the preview it walks to the tower, and the last of its group to "
        "arrive removes the group.");
    c.Field<&EditorObj::modelName>("modelName", Authored)
        .Label("[模型名称]")
        .Doc(
            "The model's name, written as `model_name`; its template is named after it with `_editor` behind. A level "
            "without it is not saved.");
    c.Field<&EditorObj::ai>("ai", Authored)
        .Label("[AI行为]")
        .Doc("The monster's AI, written as `ai_id` as it stands; nil writes null.");
    c.Field<&EditorObj::id>("id", Authored)
        .Label("[配置ID]")
        .Doc("The monster's configuration id, written as `config_id`; a level with one of 0 or less is not saved.");
    c.Field<&EditorObj::speed>("speed", Authored)
        .Doc("How fast the monster walks to the tower in the preview, in world units a second; 10 unless set.");
    c.Field<&EditorObj::animationController>("animationController", Authored)
        .Doc("The monster's animation, found on its object as the preview sets it walking, and set to play `move`.");
}
VORPEL_REGISTER(EditorObj);

// Has no guard of its own: a second call would start a second walk on the same monster.
// EditorGroup::StartGroup prevents that with its `isStart`.
void EditorObj::StartMove() {
    StartSequence(Move());
}

Sequence EditorObj::Move() {
    constexpr float arrivalDistance = 5;
    animationController = gameObject().GetComponent<AnimationController>();
    // The animation is optional; a monster without one walks all the same.
    if (animationController) animationController->Play("move", 1);
    while (true) {
        // Read anew for each step, so the walk follows a tower that is moved meanwhile.
        const Vector3 tower = Required(*this, *EditorMng::Inst, "editor root").towerPos;
        StepTowards(tower);
        // Measured in three dimensions although the steps keep the monster's height, so a
        // difference in height counts towards the 5 units.
        if (glm::distance(transform().Position(), tower) < arrivalDistance) break;
        co_await FixedStep{};
    }
    Arrive();
}

void EditorObj::StepTowards(const Vector3& tower) {
    Transform& place = transform();
    // Aims at the tower's place at the monster's own height, which keeps the forward direction
    // level. At speed 10 and a fixed step of 0.02 seconds, the next line then moves it 0.2 units.
    place.LookAt({tower.x, place.Position().y, tower.z});
    place.SetPosition(place.Position() + place.Forward() * (speed * Time::fixedDelta));
}

// Those who have arrived in this frame are still children of the group, so counting its children would not do.
void EditorObj::Arrive() {
    // Must be set before the children are tested, since this monster is one of them.
    hasArrived = true;
    const auto isThere = [](const Transform* child) {
        const auto* monster = child->gameObject().GetComponent<EditorObj>();
        return monster && monster->hasArrived;
    };
    const Transform* group = transform().Parent();
    // If two are left and arrive in the same frame, the first finds the other still walking and
    // removes itself; the second finds both arrived and removes the group. A child that is no
    // monster counts as not arrived, and so keeps the group.
    const bool isLast = group && std::ranges::all_of(group->Children(), isThere);
    Destroy(isLast ? &group->gameObject() : &gameObject());
}

} // namespace vorpel
