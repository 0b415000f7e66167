/*
 * Drives the animation components from Lua and compares their values after a counted number of
 * frames. The fixture slows the clock to four frames a second and defines a Lua function that
 * makes a linear tween from 0 to 4, so expected values follow from simple fractions. Many checks
 * join negated conditions with "or" and expect false, so a single wrong value fails them.
 */
#include "support/EngineTest.h"

namespace vorpel {

class AnimationHelpers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A quarter is exact in binary, so the sums of steps are exact too and the scripts can
        // compare with ~= without a tolerance.
        clock->step = 0.25;
        Run(R"(function Tween()
                local tween = Engine.GameObject('tween'):AddComponent(ValueAnimation)
                tween.animationCurve = Engine.AnimationCurve.Linear(0, 0, 1, 1)
                tween.to = 4
                return tween
            end)");
    }
};

TEST_F(AnimationHelpers, AGroupDrivesAllItsTweensAtOnce) {
    Run("a, b = Tween(), Tween() group = Engine.GameObject('group'):AddComponent(AnimGroup)");
    // The delay set here must not turn up later in tweens that join the group afterwards.
    Run("group:Play() group:Stop() group:Revert() group:SetDelay(1)");
    EXPECT_FALSE(Eval<bool>("a.isPlaying or b.isPlaying or a.delay ~= 0")) << "a group without tweens does nothing";

    Run("group.anims = {a, b} group:SetDuration(2) group:Play()");
    // Three of the four steps count, as the first frame after Play still shows the start: 4 * 0.75
    // / 2 = 1.5.
    Frames(4);
    EXPECT_FALSE(Eval<bool>("a.cur ~= 1.5 or b.cur ~= 1.5 or not b.isPlaying"));

    // Reverting turns the direction and starts from the far end at once. Of the three frames that
    // follow two count, so the value falls to 4 - 4 * 0.5 / 2 = 3.
    Run("group:Revert()");
    EXPECT_FALSE(Eval<bool>("a.isClock or a.cur ~= 4 or b.cur ~= 4"));
    Frames(3);
    EXPECT_FALSE(Eval<bool>("a.cur ~= 3 or b.cur ~= 3"));

    // Stop(1) leaves the tweens at position 1 of a duration of 2, which is half way and so a value
    // of 2.
    Run("group:SetDelay(0.5) group:Stop(1)");
    EXPECT_FALSE(Eval<bool>("a.isPlaying or b.isPlaying or a.delay ~= 0.5 or b.duration ~= 2"));
    EXPECT_FALSE(Eval<bool>("a.fframe ~= 1 or a.cur ~= 2"));
}

TEST_F(AnimationHelpers, TextureOffsetsScrollWithTimeOrWithTheCurve) {
    Run(R"(scroller = Engine.MeshFilter.CreatePrimitive(Engine.PrimitiveType.Cube)
           renderer = scroller:GetComponent(Engine.Renderer)
           shared = Engine.Material('Vorpel/Unit') renderer.sharedMaterial = shared
           uv = scroller:AddComponent(UVAnimation) uv.uSpeed = 2 uv.vSpeed = -1 woke = Engine.Time.time)");
    Frames(4);
    // Dividing by the time since the component was added gives the speed itself, however many of
    // the frames counted.
    EXPECT_THAT(Eval<Vector2>("renderer.material:GetTextureOffset('_MainTex') / (Engine.Time.time - woke)"),
                Near(Vector2(2, -1)));
    EXPECT_EQ(Eval<Vector2>("shared:GetTextureOffset('_MainTex')"), Vector2(0)) << "it scrolls the renderer's own copy";

    Run(R"(tween = Engine.MeshFilter.CreatePrimitive(Engine.PrimitiveType.Cube):AddComponent(MatUVAnimation)
           tween.animationCurve = Engine.AnimationCurve.Linear(0, 0, 1, 1)
           tween.uSpeed = 3 tween.vSpeed = 1 tween.propertyName = '_Mask' tween:Play(0.5))");
    // Play(0.5) applies the offset without waiting for a frame: half of the speeds (3, 1).
    EXPECT_EQ(Eval<Vector2>("tween.render.material:GetTextureOffset('_Mask')"), Vector2(1.5f, 0.5f));
}

TEST_F(AnimationHelpers, SpriteFramesStayOnTheLastOneThatExists) {
    Run(R"(local texture = Engine.Texture2D(4, 4)
           first = Engine.Sprite.Create(texture, Engine.Rect(0, 0, 2, 2))
           second = Engine.Sprite.Create(texture, Engine.Rect(2, 2, 2, 2))
           renderer = Engine.GameObject('frames'):AddComponent(Engine.SpriteRenderer)
           frames = renderer.gameObject:AddComponent(SpriteAnimation)
           frames.image = renderer frames.sprites = {first, second} frames.fps = 4)");
    Run("frames:Play()");
    EXPECT_TRUE(Eval<bool>("renderer.sprite == first"));
    Frames(2);
    EXPECT_TRUE(Eval<bool>("renderer.sprite == second"));
    // The position is kept as asked, 5, while the picture stays on the last of the two sprites.
    Run("frames:ShowFrame(5)");
    EXPECT_TRUE(Eval<bool>("renderer.sprite == second and frames.currentFrame == 5"));
}

TEST_F(AnimationHelpers, AnAnimationEventReachesItsScript) {
    // The first FinishCallback runs with no callback set and has to pass quietly.
    Run(R"(event = Engine.GameObject('clip'):AddComponent(UnityAnimation) event:FinishCallback()
           event.finishedCallBack = function(which) seen = which end event:FinishCallback())");
    EXPECT_TRUE(Eval<bool>("seen == event"));
}

TEST_F(AnimationHelpers, ACurvedPathKeepsItsHeadingWhileTheGameIsPaused) {
    Run(R"(path = Engine.GameObject('path'):AddComponent(FantasyLineAnimation)
           path.animationCurve = Engine.AnimationCurve.Linear(0, 0, 1, 1)
           path.fantasyCurve = path.animationCurve path.IsLineDirection = true path.to = Engine.Vector3(10, 0, 0))");
    Frames();
    Run("path:Play(0.5)");
    EXPECT_NEAR(Eval<float>("path.transform.localEulerAngles.z"), 45, 1e-3);
    // The heading has to survive a frame in which no game time passes. At 0.75 both curves give
    // 7.5, so the path still rises at 45 degrees.
    Run("Engine.Time.timeScale = 0");
    Frames();
    Run("path:Play(0.75)");
    EXPECT_THAT(Eval<Vector3>("path.transform.localPosition"), Near(Vector3(7.5f, 7.5f, 0)));
    EXPECT_NEAR(Eval<float>("path.transform.localEulerAngles.z"), 45, 1e-3);
}

} // namespace vorpel
