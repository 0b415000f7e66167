/*
 * Drives tweens from Lua with a clock that moves a quarter of a second per frame, and compares the
 * values their callbacks leave in the Lua table "seen". The step is exact in binary, so results
 * can be compared without a tolerance.
 */
#include "support/EngineTest.h"

namespace vorpel {

class Tweening : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock->step = 0.25;
        // A completion callback passes no value, so note records it as -1.
        Run("box = Engine.GameObject('box') seen = {} function note(value) table.insert(seen, value or -1) end");
    }

    std::vector<float> Seen() { return Eval<std::vector<float>>("seen"); }
};

TEST_F(Tweening, WaitsEasesAndCompletesOnTheGoal) {
    Run("Tween.LocalX(box, 24, 1):SetEase(Ease.InQuad):SetDelay(0.5):OnUpdate(note):OnComplete(note)");
    Frames();
    // Moves the box during the delay: the tween must start from 8, not from where the box stood
    // when it was made. InQuad then gives 8 + 16 * t * t, that is 8, 9, 12, 17 and 24.
    Run("box.transform.localPosition = Engine.Vector3(8, 3, 0)");
    Frames(8);
    EXPECT_THAT(Seen(), ElementsAre(8, 9, 12, 17, 24, -1));
    EXPECT_EQ(Eval<Vector3>("box.transform.localPosition"), Vector3(24, 3, 0));
}

TEST_F(Tweening, EndsWithoutCompletingWhenStoppedOrItsTargetGoes) {
    // The rows share one box, so the one that destroys it has to be last.
    for (const char* interruption : {"tween:Stop()", "Tween.StopAll(box)", "Engine.Destroy(box)"}) {
        Run(fmt::format(R"(seen = {{}}
            tween = Tween.Number(box, 0, 4, 1):OnComplete(note):OnUpdate(function(value) note(value) {} end))",
                        interruption));
        Frames(6);
        EXPECT_THAT(Seen(), ElementsAre(1)) << interruption;
        EXPECT_FALSE(Eval<bool>("tween.keepWaiting"));
    }
}

TEST_F(Tweening, FadesInRealTimeWhileTheGameIsPaused) {
    EXPECT_THAT(ErrorOf("Tween.Alpha(box, 0, 1)"), HasSubstr("\"box\" has neither"));
    Run(R"(Engine.Time.timeScale = 0
        image = box:AddComponent(Engine.Image)
        Tween.Alpha(box, 0, 1):SetRealTime()
        Tween.Scale(box, Engine.Vector3.zero, 1))");
    Frames(2);
    EXPECT_EQ(Eval<float>("image.color.a"), 0.5f);
    EXPECT_EQ(Eval<Vector3>("box.transform.localScale"), Vector3(1));
}

} // namespace vorpel
