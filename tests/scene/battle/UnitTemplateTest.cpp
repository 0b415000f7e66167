/*
 * Loads a unit template and its text asset from a package, clones it twice and drives one clone
 * from Lua. Playing an animation on that clone must leave the other idle, and the settings written
 * in the template must reach the clone's components.
 */
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

using UnitTemplate = EngineTest;

TEST_F(UnitTemplate, GivesEachCloneItsOwnPartsAndSettings) {
    const auto package = OpenAssets({{"waves.txt", "three wolves"}, {"knight.template", R"({
        "components": [
            {"class": "AnimationController", "animator": "./Body", "nameCodeList": [{"name": "move", "val": 1}]},
            {"class": "MountHelper", "mountHead": "./Body"},
            {"class": "LevelDataHolder", "levelData": "waves"},
            {"class": "EnemyDetect"},
            {"class": "BoxCollider", "size": [2, 1, 6]},
            {"class": "CameraShake", "curve": {"keys": [{"time": 0, "value": 7}]}}],
        "children": [{"name": "Body", "components": [{"class": "Animator", "controller": {
            "parameters": {"curStatus": 0, "nextStatus": 0},
            "states": [{"name": "idle"}, {"name": "move", "clip": {"name": "move", "length": 0.75}}],
            "transitions": [{"to": "move", "when": {"nextStatus": 1}}]}}]}]})"}});
    SetGlobal("template", package->LoadAsset<GameObject>("knight"));
    Run("knight, other = Engine.Instantiate(template), Engine.Instantiate(template)");

    // Play returns the clip's length at once. The state follows with the next frame, through the
    // transition for the 1 that nameCodeList gives to move.
    EXPECT_EQ(Eval<float>("knight:GetComponent(AnimationController):Play('move')"), 0.75f);
    Frames();
    EXPECT_EQ(Eval<std::string>("knight:GetComponent(AnimationController).animator.currentState"), "move");
    EXPECT_EQ(Eval<std::string>("other:GetComponent(AnimationController).animator.currentState"), "idle");
    // The path "./Body" must lead to the clone's own child, not to the template's.
    EXPECT_TRUE(Eval<bool>("knight:GetComponent(MountHelper).mountHead.parent == knight.transform"));
    EXPECT_EQ(Eval<std::string>("knight:GetComponent(LevelDataHolder).levelData.text"), "three wolves");
    // Half of the collider's 6 along z.
    EXPECT_EQ(Eval<float>("knight:GetComponent(EnemyDetect):AttackRang()"), 3);
    // A curve with a single key holds its value, so time 1 gives the 7 of time 0.
    EXPECT_EQ(Eval<float>("knight:GetComponent(CameraShake).curve:Evaluate(1)"), 7);
}

} // namespace
} // namespace vorpel
