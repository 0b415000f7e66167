/*
 * Plays tweens from Lua snippets and from C++ in frames of 0.25 s, and checks the values they
 * write, their callbacks and what is left at their end. The Lua helper Add leaves a new object in
 * the global box and its tween in the global a, with a linear curve, so half the time means half
 * the way. Play(0.5) applies the halfway value at once, while Play() needs frames to advance.
 */
#include "engine/render/Material.h"
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "ui/controls/animation/AnimationTool.h"
#include "ui/controls/animation/MaterialTweens.h"
#include "ui/controls/animation/PopupAnim.h"
#include "ui/controls/animation/TransformTweens.h"

namespace vorpel {

class TweenAnimations : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock->step = 0.25;
        Run(R"(function Add(class)
                box = Engine.GameObject('box')
                a = box:AddComponent(class)
                a.animationCurve = Engine.AnimationCurve.Linear(0, 0, 1, 1)
            end)");
    }
};

// The first frame after Play adds no time, so a run of 1 s ends on the fifth frame. SetRepeat(2)
// gives three passes, and a pass that is not the last wraps to 0 on the frame where it would reach
// 4. With a delay, which is waited out again before each pass, that 4 does stay visible for a
// frame. The rows share one engine: the last row stands still because the row above it left
// timeScale at 0.
TEST_F(TweenAnimations, ShowExactlyTheseValuesFrameByFrame) {
    // The value at Play, then after each frame; "!" is the finish callback.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0 0 1 2 3 4! 4 4 4 4 4"},
        {"a.isClock = false", "4 4 3 2 1 0! 0 0 0 0 0"},
        {"a.delay = 0.5", "0 0 0 0 1 2 3 4! 4 4 4"},
        {"a.delay = 0.5 a.isClock = false", "4 4 4 4 3 2 1 0! 0 0 0"},
        {"a.duration = 0.5 a:SetRepeat(2)", "0 0 2 0 2 0 2 4! 4 4 4"},
        {"a.duration = 0.5 a.delay = 0.25 a:SetRepeat(1)", "0 0 0 2 4 0 2 4! 4 4 4"},
        {"a.duration = 0.5 a.delay = 0.5 a.tweenType = 1", "0 0 0 0 2 4 4 4 2 0! 0"},
        {"a.duration = 0.5 a.tweenType = 1 a.isLoop = true", "0 0 2 4 2 0 2 4 2 0 2"},
        {"a.duration = 0", "4 4! 4 4 4 4 4 4 4 4 4"},
        {"a.intervalCallBack = function() if a.cur == 1 then a:Stop() end end", "0 0 1 0 0 0 0 0 0 0 0"},
        {"a.duration = 0.5 a.finishedCallBack = function() a:Play() end", "0 0 2 0 0 2 0 0 2 0 0"},
        {"Engine.Time.timeScale = 0", "0 0 1 2 3 4! 4 4 4 4 4"},
        {"a.unScaleTimeScale = false", "0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const auto& [setUp, expected] : cases) {
        // The row's own settings come after the default callback, so a row can replace it, as the
        // restarting one does; that row therefore never shows a mark. The mark also proves that
        // the callback receives the tween itself.
        Run(fmt::format(R"(Add(ValueAnimation) a.to = 4 mark = ''
            a.finishedCallBack = function(which) mark = which == a and '!' end {} a:Play() seen = tostring(a.cur))",
                        setUp));
        for (int frame = 0; frame < 10; ++frame) {
            Frames();
            // Clearing the mark after each frame ties it to the frame of the callback, and a
            // second call would show as another mark.
            Run("seen = seen .. ' ' .. a.cur .. mark mark = ''");
        }
        EXPECT_EQ(Eval<std::string>("seen"), expected) << setUp;
        Run("Engine.DestroyImmediate(box)");
    }
}

TEST_F(TweenAnimations, DriveTheirOwnProperty) {
    // The line tween keeps the object's own z of 7 although its target has 0, and a locked axis
    // stays where it was. The Bezier point is a quarter of each end plus half of the cross point:
    // 0.25 * (8, 0) + 0.5 * (0, 8) = (2, 4). For the fantasy line the z angle is folded into the
    // unused z of the position, so one vector checks both.
    const std::tuple<const char*, const char*, Vector3> halfway[] = {
        {"Add(ScaleAnimation)", "box.transform.localScale", Vector3(0.75f)},
        {"Add(RotateAnimation) a.to = V(0, 0, 90)", "box.transform.localEulerAngles", {0, 0, 45}},
        {"Add(LineAnimation) box.transform.position = V(0, 0, 7) a.to = V(4, 2, 0)",
         "box.transform.position",
         {2, 1, 7}},
        {"Add(RTLineAnimation) a.isLockAxes = V(0, 1, 0) a.to = V(4, 2, 0)",
         "box.transform.anchoredPosition",
         {2, 0, 0}},
        {"Add(BezierLineAnimation) a.cross = V(0, 8, 0) a.to = V(8, 0, 0)", "box.transform.position", {2, 4, 0}},
        {"Add(FantasyLineAnimation) a.to = V(10, 0, 0) a.fantasyCurve = a.animationCurve a.IsLineDirection = true",
         "box.transform.position + V(0, 0, box.transform.eulerAngles.z)",
         {5, 5, 45}},
        {"Add(AlphaAnimation) g = box:AddComponent(Engine.CanvasGroup)", "V(g.alpha)", {0.5f, 0, 0}},
        {"Add(ColorAnimation) g = box:AddComponent(Engine.Image) a.to = Engine.Color.red",
         "V(g.color.r, g.color.g)",
         {1, 0.5f, 0}},
        {"Add(MatColorAnimation) g = box:AddComponent(Engine.MeshRenderer) a.to = Engine.Color.black",
         "V(g.material.color.r)",
         {0.5f, 0, 0}},
    };
    Run("V = Engine.Vector3");
    Frames();
    for (const auto& [setUp, property, expected] : halfway) {
        Run(fmt::format("{} a:Play(0.5)", setUp));
        // Adding to an empty Vector3 turns two-dimensional properties such as anchoredPosition
        // into the type that Eval expects.
        EXPECT_THAT(Eval<Vector3>(fmt::format("V() + {}", property)), Near(expected)) << setUp;
    }
}

TEST_F(TweenAnimations, KeepAShaderVectorFinite) {
    auto& tween = Spawn<ShaderAnimation>();
    tween.mat = Make<Material>();
    tween.shaderName = "_Circle";
    tween.animationType = ShaderAnimationType::Vector;
    tween.fromV = {0, 0, 2};
    tween.toV = {4, 4, 8};
    tween.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    tween.Play(0);
    EXPECT_EQ(tween.mat->GetVector("_Circle"), Vector4(0, 0, 2, 0));
    tween.Play(0.5f);
    // x and y are at their midpoint of 2, but z is at 4.2 and not at (2 + 8) / 2 = 5, so it does
    // not advance in step with them.
    EXPECT_THAT(tween.mat->GetVector("_Circle"), Near(Vector4(2, 2, 4.2f, 0)));
}

TEST_F(TweenAnimations, SayOnceThatTheTargetIsMissingAndStillFinish) {
    // The callback destroys the tween's own object while the tween is still calling it, so nothing
    // may touch the tween afterwards. That the object is gone also proves that the run reached its
    // end without a target.
    Run("Add(AlphaAnimation) a.finishedCallBack = function() Engine.DestroyImmediate(box) end a:Play()");
    Frames(6);
    log.ExpectError("AlphaAnimation on \"box\" has no CanvasGroup");
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(a)"));
}

TEST_F(TweenAnimations, LetAScriptWaitForThem) {
    // The flag is written after the wait, so it becomes true only if isPlaying has already been
    // cleared when the coroutine resumes.
    Run("Add(ScaleAnimation) coroutine.wrap(function() Engine.Yield(a:YieldPlay()) done = not a.isPlaying end)()");
    Frames(4);
    EXPECT_TRUE(Eval<bool>("done == nil"));
    Frames(2);
    EXPECT_TRUE(Eval<bool>("done"));
}

TEST_F(TweenAnimations, HideAndDestroyObjectsAtTheirEnd) {
    GameObject& shrinking = GameObject::Create("shrinking");
    const Ref<CanvasGroup> fading = &Spawn<CanvasGroup>();
    AnimationTool::HideObjectWithScale(&shrinking, 0.5f, 2, 0);
    AnimationTool::DestroyObjectWithAlpha(&fading->gameObject(), 0.5f);
    // A null object has to be accepted without an error.
    AnimationTool::ShowObjectWithAlpha(nullptr, 1);
    Frames(2);
    EXPECT_TRUE(shrinking.ActiveSelf() && fading->Alpha() < 1);
    Frames();
    // The Ref turns null when its object is destroyed, which is how the second half of the
    // condition sees the destruction.
    EXPECT_FALSE(shrinking.ActiveSelf() || fading);
    // Once hidden, the object is back at its starting scale of 2 and not at 0, so showing it again
    // does not leave it invisible. z was never scaled.
    EXPECT_EQ(shrinking.transform().LocalScale(), Vector3(2, 2, 1));
}

TEST_F(TweenAnimations, WaitOnTheSharedClock) {
    const SequenceHandle wait = AnimationTool::instance().StartSequence(AnimationTool::Wait(0.5f));
    // Four paused frames would cover the 0.5 s twice over, but they do not count; two running
    // frames do. The clock is shared by everything that uses it, so it must be set running again.
    TrunkAnimation::animationClock->isPaused = true;
    Frames(4);
    TrunkAnimation::animationClock->isPaused = false;
    Frames();
    EXPECT_TRUE(wait->KeepWaiting());
    Frames();
    EXPECT_FALSE(wait->KeepWaiting());
}

TEST_F(TweenAnimations, PopUpEachTimeTheObjectIsShown) {
    GameObject& popup = Spawn<PopupAnim>().gameObject();
    Frames(4);
    EXPECT_EQ(popup.transform().LocalScale(), Vector3(1));
    popup.SetActive(false);
    popup.SetActive(true);
    // No frame passes after SetActive, so the small scale and zero alpha are applied during
    // activation, and the popup never flashes at full size.
    EXPECT_EQ(popup.transform().LocalScale(), Vector3(0.5f));
    EXPECT_EQ(popup.GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(TweenAnimations, PlayWithoutAllocating) {
    for (int i = 0; i < 100; ++i) {
        auto& tween = Spawn<ScaleAnimation>();
        // The counted frames span 2.5 s, so only looping tweens are sure to be still at work
        // throughout.
        tween.isLoop = true;
        tween.Play();
    }
    // Work done once at the start may allocate, so it is left to these frames outside the count.
    Frames(2);
    EXPECT_EQ(CountAllocations([&] { Frames(10); }), 0u);
}

} // namespace vorpel
