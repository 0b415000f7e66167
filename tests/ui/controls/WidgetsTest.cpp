/*
 * Tests small display widgets: a countdown, an arc layout, a version label, swipes, a greying
 * panel, an image guide and two kinds of mask. Logic is checked by letting time pass and reading
 * state or the Lua log, which Heard() empties on each call, and the two masks are also rendered
 * and compared pixel by pixel. Where a widget is made with AddAuthored, the lambda fills in its
 * fields before it wakes.
 */
#include "content/AppConfig.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "support/ControlTest.h"
#include "support/PixelTest.h"
#include "ui/controls/animation/MaterialTweens.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TSlider.h"
#include "ui/controls/widgets/GuideImagePlayer.h"
#include "ui/controls/widgets/NationalMask.h"
#include "ui/controls/widgets/ScreenMask.h"
#include "ui/controls/widgets/ShowVersionText.h"
#include "ui/controls/widgets/SliderEffect.h"
#include "ui/controls/widgets/TSwipGraphic.h"
#include "ui/controls/widgets/TiledCircleLayOut.h"
#include "ui/controls/widgets/TimeSlider.h"
#include "ui/controls/widgets/UPanelGray.h"
#include "ui/graphics/TXImage.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

using Widgets = ControlTest;
using MaskWidgetPixels = WithUI<PixelTest>;

TEST_F(Widgets, ATimerCountsDownAndFillsItsBarAndEffect) {
    auto& timer = AddControl<TimeSlider>("timer");
    timer.text = &Add<TText>(box);
    timer.slider = &Add<TSlider>(box);
    timer.effect = &Add<SliderEffect>(box);
    Frames(2);
    // The particles are added after the effect has already run for two frames, so it has to pick
    // up renderers that arrive later.
    auto& particles = Spawn<ParticleSystemRenderer>("Sparks", &timer.effect->transform());
    const auto offset = [&] { return particles.OwnMaterial()->GetTextureOffset("_MainTex").x; };

    Run("timer:Begin(0, 3, hear('up'))");
    Advance(1.5);
    // The remaining 1.5 s are rounded up to 2, while the slider shows the elapsed 1.5. The texture
    // offset is the share of time left and falls to 0.
    EXPECT_EQ(timer.text->GetText(), "00:00:02");
    EXPECT_NEAR(timer.slider->GetValue(), 1.5, 0.02);
    EXPECT_NEAR(offset(), 0.5, 0.02);
    Advance(2);
    EXPECT_EQ(timer.text->GetText(), "00:00:00");
    // The text is at zero after 3.5 s but the callback has not come yet; it is heard by 4.5 s.
    EXPECT_EQ(Heard(), "");
    Advance(1);
    EXPECT_EQ(Heard(), "up");
    EXPECT_NEAR(offset(), 0, 1e-5);

    // 1360060 - 999999 leaves 360061 s, which is 100 hours, 1 minute and 1 second, so the hours
    // may need three digits.
    Run("timer:Begin(999999, 1360060, hear('up'))");
    EXPECT_EQ(timer.text->GetText(), "100:01:01");
    Advance(1);
    EXPECT_NEAR(timer.slider->GetValue(), 1'000'000, 0.1);
    Run("timer:Finish()");
    Advance(2);
    EXPECT_EQ(timer.text->GetText(), "00:00:00");
    EXPECT_EQ(timer.slider->NormalizedValue(), 1);

    // A countdown of no length would divide 0 by 0 for the offset, and it also has no callback to
    // call.
    Run("timer:Begin(0, 0, nil)");
    Frames(2);
    EXPECT_NEAR(offset(), 0, 1e-5);
    // The end lies before the start, so the callback runs inside Begin itself, and it switches off
    // the object whose method is still running.
    Run("timer:Begin(5, 3, function() hear('up')(); timer.gameObject:SetActive(false) end)");
    // The log was last read before the long countdown, so a single "up" also proves that Finish
    // did not call the callback.
    EXPECT_EQ(Heard(), "up");
}

TEST_F(Widgets, AnArcSpreadsItsActiveChildrenOnBothSides) {
    auto& arc = Spawn<TiledCircleLayOut>();
    // The inactive second child takes no place, so three cards are spread and the one at index 2
    // is in the middle.
    for (const bool isActive : {true, false, true, true})
        GameObject::Create("Card", &arc.transform()).SetActive(isActive);
    // In the first row the outer cards lie 10 along the arc from the middle, which is 0.05 rad at
    // radius 200: x = 200 * sin 0.05 = 9.9958 and y = 200 * (1 - cos 0.05) = 0.25. The second row
    // shows that only the direction of toCenter counts, not its length. In the third the spread
    // stops at a quarter circle on each side. Without a radius or a direction the cards all stay
    // at 0.
    const std::tuple<Vector2, float, float, Vector2, Vector2> cases[] = {
        {{0, 1}, 200, 20, {9.9958f, 0.25f}, {-9.9958f, 0.25f}},
        {{3, 0}, 200, 20, {0.25f, -9.9958f}, {0.25f, 9.9958f}},
        {{0, -1}, 100, 1000, {-100, -100}, {100, -100}},
        {{0, 1}, 0, 20, {0, 0}, {0, 0}},
        {{0, 0}, 200, 20, {0, 0}, {0, 0}}};
    for (const auto& [toCenter, radius, offset, first, last] : cases) {
        // The layout is computed when the component is enabled, so the new values take effect only
        // after switching it off and on.
        arc.SetEnabled(false);
        std::tie(arc.toCenter, arc.radius, arc.offset) = std::tie(toCenter, radius, offset);
        arc.SetEnabled(true);
        EXPECT_THAT(arc.transform().GetChild(0).LocalPosition(), Near(Vector3(first, 0)));
        EXPECT_THAT(arc.transform().GetChild(2).LocalPosition(), Near(Vector3(0)));
        EXPECT_THAT(arc.transform().GetChild(3).LocalPosition(), Near(Vector3(last, 0)));
    }
}

TEST_F(Widgets, TheVersionLabelAddsTheContentsBuildNumber) {
    AppConfig::instance = Make<AppConfig>();
    // The third part of the content version is the build number, and a fourth is ignored. With
    // only two parts an error is logged, but the label still shows the application's version.
    for (const auto& [version, build] : {std::pair("1.0.57.8", "(57)"), {"1.0.3", "(3)"}, {"1.0", ""}}) {
        (*AppConfig::instance)->version = version;
        auto& label = Add<TText>(box);
        label.SetText("placeholder");
        Spawn<ShowVersionText>().label = &label;
        Frames();
        EXPECT_EQ(label.GetText(), "v" + Application::Version() + build) << version;
    }
    log.ExpectError("\"1.0\" has fewer than three parts");
}

TEST_F(Widgets, ASwipeMustBeLongEnoughAlongItsAxis) {
    std::vector<Vector2> swipes;
    auto& area = Add<TSwipGraphic>({0, 0, 750, 1500});
    area.swipAction = [&](Vector2 way) { swipes.push_back(way); };
    // Even at 0 the swipe of 70 is not reported, so a minimum length applies besides this setting.
    area.sensity = 0;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        area.direction = axis;
        for (const Vector2& way : {Vector2(70, 0), {-120, 120}, {0, 200}})
            Drag({400, 700}, Vector2(400, 700) + way, 10);
    }
    // Six drags give two reports, as unit steps along the chosen axis and not as distances. The
    // horizontal one can only come from the diagonal drag, the one with a part to the left. On the
    // vertical axis just one of the diagonal and the straight drag is reported.
    EXPECT_THAT(swipes, ElementsAre(Vector2(-1, 0), Vector2(0, 1)));
}

TEST_F(Widgets, APanelGreysItsGraphicsAndLocksItsControlsAsItStarts) {
    auto& plain = Add<TXImage>(box);
    auto& animated = Add<TXImage>(box);
    auto& button = animated.gameObject().AddComponent<TButton>();
    button.transition = Transition::Animation;
    auto& toggle = Add<Toggle>(box);
    auto& panel = AddAuthored<UPanelGray>(box, nullptr, [&](UPanelGray& made) {
        // Empty entries in either list must be tolerated.
        made.images = {nullptr, &plain, &animated};
        made.selectables = {&button, nullptr, &toggle};
        made.isGray = true;
    });
    const auto state = [&] {
        return std::tuple(plain.ctrl.Gray(), animated.ctrl.Gray(), button.Interactable(), toggle.Interactable());
    };
    EXPECT_EQ(state(), std::tuple(-1, -1, true, true));
    Frames();
    // The image of a button that uses an animation transition is left alone and stays at -1, but
    // the button itself is locked like the toggle.
    EXPECT_EQ(state(), std::tuple(1, -1, false, false));

    auto& late = Add<TXImage>(box);
    SetGlobal("panel", &panel);
    SetGlobal("late", &late);
    Run("panel:AddGraphic(late)");
    EXPECT_EQ(late.ctrl.Gray(), 1);
    // The first call returns the index 2 and the second -1 for a graphic no longer listed: 2 * 10
    // - 1 = 19. Of the three authored entries two are therefore left in front of the added one.
    EXPECT_EQ(Eval<int>("panel:RemoveGraphic(late) * 10 + panel:RemoveGraphic(late)"), 19);
    Run("panel:SetOutline(true)");
    EXPECT_EQ(state(), std::tuple(2, -1, false, false));
    Run("panel:SetOutline(false)");
    EXPECT_EQ(state(), std::tuple(0, -1, true, true));
}

TEST_F(Widgets, APanelKeepsItsColoursThroughAnOutlineBeforeItWakes) {
    const Color red(1, 0, 0, 1);
    auto& gone = Add<TXImage>(box);
    auto& removed = Add<TXImage>(box);
    TXImage* kept = nullptr;
    auto& panel = AddAuthored<UPanelGray>(box, nullptr, [&](UPanelGray& made) {
        kept = &Add<TXImage>(box, &made.transform());
        kept->SetColor(red);
        made.images = {&gone, &removed, kept};
        // The list now refers to a destroyed image. Searching for null must still return -1 and
        // not match that entry, which does keep its place: the next image is found at index 1.
        DestroyImmediate(&gone);
        EXPECT_EQ(made.RemoveGraphic(nullptr), -1);
        EXPECT_EQ(made.RemoveGraphic(&removed), 1);
        // The outline is switched on before the panel has woken, so the red has to be remembered
        // from before the outline colour replaces it.
        made.SetOutline(true);
    });
    Frames();
    EXPECT_EQ(kept->GetColor(), panel.OutlineColor);
    panel.SetOutline(false);
    EXPECT_EQ(kept->GetColor(), red);
    // After this call the remembered red is gone, and switching the outline off again gives white.
    panel.UpdateGraphics();
    panel.SetOutline(false);
    EXPECT_EQ(kept->GetColor(), Color::white);
}

TEST_F(Widgets, AGuideShowsItsImagesInTurnAndCanBeHurried) {
    auto& guide = AddControl<GuideImagePlayer>("guide");
    // Play meets an empty list here and must not report an end; the log is still empty when it is
    // read further down.
    Run("guide.PlayFinish = hear('last'); guide:Play(); guide.delays = {1, 2}; guide.AutoPlay = true");
    for (int i = 0; i < 3; ++i) guide.playList.emplace_back(&GameObject::Create("Image"));
    const auto shown = [&] {
        return std::ranges::count_if(guide.playList, [](auto& each) { return each->ActiveSelf(); });
    };
    // Enabling the guide again starts the automatic play, now with three images in the list.
    Run("guide.enabled = false; guide.enabled = true");
    Advance(0.9);
    EXPECT_EQ(shown(), 1);
    // Hurrying shows the second image 0.1 s early and starts its own delay of 2 s afresh. If the
    // first delay kept running, the third image would appear within the next 1.9 s.
    Run("guide:PlayNext()");
    Advance(1.9);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(Heard(), "");
    Advance(0.2);
    EXPECT_EQ(shown(), 3);
    // The end is reported when the last image appears, without a further delay, and only once.
    // Earlier images stay visible, so the count grows.
    EXPECT_EQ(Heard(), "last");
    Advance(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Widgets, AScreenMaskFinishesOnlyItsLatestShow) {
    display->size = {1080, 2400};
    auto& mask = AddAuthored<ScreenMask>({0, 0, 1080, 2400}, nullptr, [&](ScreenMask& made) {
        made.gameObject().AddComponent<ShaderAnimation>().shaderName = "width";
        made.maskBtn = &AddControl<TButton>("button", box, &made.transform());
    });
    SetGlobal("mask", &mask);
    const auto width = [&] { return mask.GetMaterial()->GetFloat("width"); };
    Run("mask.onClick = hear('mask'); mask:ShowEffect(true, hear('closed'))");
    Frames(5);
    // This call replaces a closing that is still under way, whose callback must then never be
    // heard.
    Run("mask:Show(Engine.Vector3(500, 900, 0), 0, true, hear('pressed'))");
    Advance(1.2);
    EXPECT_NEAR(width(), 144, 0.01);
    // The button has moved from its box to the hole at (500, 900), so a press at its old place
    // reaches the mask itself. A press in the hole counts as the button's and also hides the mask.
    Click(inside);
    EXPECT_EQ(Heard(), "mask");
    Click({500, 900});
    EXPECT_EQ(Heard(), "pressed");
    EXPECT_FALSE(mask.gameObject().ActiveSelf());

    // The mask was hidden by the press, so the effect has to bring it back before it can run.
    Run("mask:ShowEffect(false, hear('opened'))");
    Advance(1.2);
    EXPECT_NEAR(width(), 1800, 0.01);
    EXPECT_EQ(Heard(), "opened");
}

TEST_F(MaskWidgetPixels, AScreenMaskLeavesARoundHoleAndClosesItWholly) {
    Add<UIImage>({0, 0, 200, 200});
    auto& mask = AddAuthored<ScreenMask>({0, 0, 200, 200}, nullptr, [](ScreenMask& made) {
        made.SetColor({0, 0, 0, 0.8f});
        made.gameObject().AddComponent<ShaderAnimation>().shaderName = "width";
    });
    mask.Show({60, 140, 0}, 40 * 1344.0f / 200, false, nullptr);
    Advance(1.1);
    const Image spotlight = Shoot();
    // The hole has a radius of 40 around (60, 140). A point 35 to the right is inside, while (90,
    // 170) is 42.4 away and covered, though a square of the same size would include it. (60, 60)
    // is the hole's mirror image and would be white if y were flipped. White under black of 0.8
    // leaves 0.2 * 255 = 51.
    EXPECT_THAT(spotlight.At(95, 140), IsRgb(255, 255, 255));
    EXPECT_THAT(spotlight.At(90, 170), IsRgb(51, 51, 51));
    EXPECT_THAT(spotlight.At(60, 60), IsRgb(51, 51, 51));
    mask.ShowEffect(true, nullptr);
    Advance(1.1);
    EXPECT_THAT(Shoot().At(100, 100), IsRgb(51, 51, 51));
}

TEST_F(MaskWidgetPixels, ANationalMaskShowsMaskedGraphicsUpToItsRatioWhereItIsSolid) {
    auto& image = Add<RawImage>({0, 0, 100, 10});
    // The left half of the mask is opaque and the right half transparent.
    image.SetTexture(TextureOf(2, 1, {{255, 255, 255, 255}, {255, 255, 255, 0}}));
    auto& flag = Add<UIImage>({0, 0, 200, 200});
    flag.SetColor({1, 0, 0, 1});
    flag.SetMaterial(Material::OfShader("Vorpel/Masked"));
    flag.GetMaterial()->SetFloat("_Ref", 100);
    auto& mask = image.gameObject().AddComponent<NationalMask>();
    mask.rectTransform().SetAnchoredPosition({0, 0});
    mask.Target = &flag.rectTransform();
    mask.SetRatio(0.5f);

    const Image shot = Shoot();
    EXPECT_THAT(shot.At(75, 95), IsRgb(255, 0, 0));
    // Each point fails for one reason: the first lies above the ratio's height of 0.5 * 200 = 100,
    // the second under the transparent half and the third beside the mask.
    for (const glm::ivec2& at : {glm::ivec2(75, 105), {125, 50}, {25, 50}})
        EXPECT_THAT(shot.At(at.x, at.y), IsRgb(0, 0, 0));
    // The limit drops to 50, so the point at height 95 that was red before is now cut off.
    mask.SetRatio(0.25f);
    EXPECT_THAT(Shoot().At(75, 95), IsRgb(0, 0, 0));
}

} // namespace
} // namespace vorpel
