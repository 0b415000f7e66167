/*
 * Plays frame lists and a shake at four frames a second and checks what shows after each frame.
 * The first test writes down the text and callbacks of a whole run as one string, so a case states
 * its timing exactly; the others check the geometry that an animation gives its object.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "support/EngineTest.h"
#include "ui/controls/animation/FrameListAnimations.h"

namespace vorpel {

using FrameAnimations = EngineTest;

TEST_F(FrameAnimations, ShowExactlyTheseFrames) {
    // The text at Play, then after each frame; "!" is the finish callback.
    const std::pair<const char*, const char*> cases[] = {
        {"a:Play()", "aabcc!cccc"},
        {"a:Play(4)", "bbcc!ccccc"},
        {"a.isClock = false a:Play()", "ccbaa!aaaa"},
        {"a:SetRepeat(1) a:Play()", "aabcabcc!c"},
        {"a.isLoop = true a.fps = 16 a:Play()", "aabcabcab"},
        {"a.fps = 2 a.intervalCallBack = function() mark = '.' end a:Play()", "aa.ab.bc.cc!c"},
        {"a.isLoop = true a:Play() a.length = 0", "aaaaaaaaa"},
        {"a:ShowFrame(3) a:ShowFrame(-1)", "---------"},
        {"a.texts = {} a:Play()", "---------"},
    };
    clock->step = 0.25;
    for (const auto& [start, expected] : cases) {
        // Doubled braces are literal to fmt; the single pair takes the case's script, which runs
        // after the defaults and so can override them.
        Run(fmt::format(R"(label = Engine.GameObject():AddComponent(TText) label.text = '-' mark = ''
            a = label.gameObject:AddComponent(TextAnimation) a.text = label a.texts = {{'a', 'b', 'c'}} a.fps = 4
            a.finishedCallBack = function() mark = '!' end {} seen = label.text)",
                        start));
        for (int frame = 0; frame < 8; ++frame) {
            Frames();
            Run("seen = seen .. label.text .. mark mark = ''");
        }
        EXPECT_EQ(Eval<std::string>("seen"), expected) << start;
        // Destroyed at once, or the old animation would go on writing to the globals of the next
        // case.
        Run("Engine.DestroyImmediate(a.gameObject)");
    }
}

TEST_F(FrameAnimations, GiveAnImageEachSpritesSizeAndPivot) {
    auto& image = Spawn<UIImage>();
    auto& animation = image.gameObject().AddComponent<ImageAnimation>();
    animation.image = &image;
    animation.sprites = {Sprite::Create(Make<Texture2D>(8, 8), {0, 0, 8, 4}, {0.25f, 1})};
    animation.ShowFrame(0);
    animation.ShowFrame(1);
    log.ExpectError("sprites out of size 1 1");
    // The pivot puts the corner at -0.25 * 8 = -2 and -1 * 4 = -4. The index past the end logs an
    // error and leaves this size alone.
    EXPECT_EQ(image.rectTransform().GetRect(), (Rect{-2, -4, 8, 4}));
}

TEST_F(FrameAnimations, ShakeAboutThePlaceAndReturnToIt) {
    Run(R"(a = Engine.GameObject():AddComponent(ShakeAnimation) a.shakeRange = 2
        a.transform.position = Engine.Vector3(5, 5, 5) a:Play())");
    Frames(3);
    EXPECT_NEAR(glm::distance(Eval<Vector3>("a.transform.position"), Vector3(5)), 2, 1e-4);
    Run("a:Stop()");
    EXPECT_EQ(Eval<Vector3>("a.transform.position"), Vector3(5));
}

} // namespace vorpel
