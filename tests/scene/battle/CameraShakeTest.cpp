/*
 * Shakes an object by a curve that falls from 1 to 0 in half a second and measures how far it is
 * from its resting place. The tests mainly guard that place: it must survive restarts, switching
 * off and calls before the first frame.
 */
#include "scene/battle/CameraShake.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

class Shaking : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The direction has a length of 5 but counts only as a direction, so the offset is at most
        // the distance of 4.
        Run(R"(shake = Engine.GameObject('Camera'):AddComponent(CameraShake)
               shake.transform.position = Engine.Vector3(1, 2, 3)
               shake.curve = Engine.AnimationCurve.Linear(0, 1, 1, 0)
               shake.direction = Engine.Vector3(0, 5, 0)
               shake.distance, shake.useTime = 4, 0.5)");
    }

    Vector3 Offset() { return Eval<Vector3>("shake.transform.position") - Vector3(1, 2, 3); }
};

TEST_F(Shaking, FollowsTheCurveRestartsAndComesToRest) {
    Frames();
    Run("shake:Shake()");
    Advance(0.25);
    EXPECT_THAT(Offset(), Near(Vector3(0, 2, 0)));
    // The restart takes effect within the call, at the full 4. It must not take the shaken
    // position as the new resting place.
    Run("shake:Shake()");
    EXPECT_THAT(Offset(), Near(Vector3(0, 4, 0)));
    Advance(0.25);
    EXPECT_THAT(Offset(), Near(Vector3(0, 2, 0)));
    Advance(0.3);
    EXPECT_EQ(Offset(), Vector3(0));
}

TEST_F(Shaking, KeepsItsPlaceWhenUsedBeforeItsStartStep) {
    // Both scripts first act before a frame has run, so the component must already know its place
    // by then, or it would go back to a wrong one.
    for (const char* script :
         {"shake.enabled = false", "shake:Shake() shake:Shake() shake.gameObject:SetActive(false)"}) {
        Run(script);
        EXPECT_EQ(Offset(), Vector3(0)) << script;
        Run("shake.enabled = true shake.gameObject:SetActive(true)");
    }
    Run("shake:Shake()");
    Advance(1);
    EXPECT_EQ(Offset(), Vector3(0));
}

TEST_F(Shaking, NamesAMissingCurve) {
    Run("shake.curve = nil shake:Shake()");
    log.ExpectError("\"Camera\" has no curve");
}

} // namespace
} // namespace vorpel
