/*
 * Presses, drags and locks buttons through the simulated mouse and fingers, then checks what their
 * listeners hear and how the components beside them change colour, sprite, text style or scale.
 * Scripts note events with hear, and Heard returns the notes and empties them, so each check
 * covers only what happened since the one before. Since every mouse action takes a frame, animated
 * values are already under way when Press returns.
 */
#include "engine/toolkit/canvas/EventSystem.h"
#include "support/ControlTest.h"
#include "support/TestAssets.h"
#include "ui/controls/buttons/ButtonScale.h"
#include "ui/controls/buttons/CurveManager.h"
#include "ui/controls/buttons/GraphicSwitches.h"
#include "ui/controls/buttons/THoverButton.h"
#include "ui/controls/buttons/TextSwitches.h"
#include "ui/graphics/TImage.h"
#include "ui/text/TTextStyle.h"
#include "ui/text/TTextStyleManager.h"

namespace vorpel {
namespace {

using Buttons = ControlTest;

TEST_F(Buttons, ReportAPressAndAClickWithoutTakingTheFocus) {
    AddControl<TButton>("button");
    Run("button.onPointerDown = hear('down'); button.onClick:AddListener(hear('click'))");
    Click(inside);
    EXPECT_EQ(Heard(), "down click");
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    // A locked button still reports the press, but no click follows.
    Run("button.interactable = false");
    Click(inside);
    EXPECT_EQ(Heard(), "down");
}

TEST_F(Buttons, GreyTheirLabelAndReportOnlyChanges) {
    auto& button = AddControl<TButton>("button");
    // Without a label there is nowhere to keep the text, so it is dropped and does not appear when
    // a label is set later.
    Run("button.text = 'lost'");
    EXPECT_EQ(button.GetText(), "");

    button.label = &Add<TText>(box, &button.transform());
    std::vector<int> greys;
    int warnings = 0;
    // Reads the label inside the callback, which proves that the label is greyed before listeners
    // are told.
    button.interactableChanged = [&](bool) { greys.push_back(button.label->ctrl.Gray()); };
    button.warningChanged = [&](bool) { ++warnings; };
    // The button starts unlocked, so of true, false, false, true only the second and the last are
    // changes: grey goes up by one and down by one.
    Run("button.text = 'Go'; for _, on in ipairs{true, false, false, true} do button.interactable = on end");
    Run("button.warning = true; button.warning = true");
    EXPECT_EQ(button.label->GetText(), "Go");
    EXPECT_THAT(greys, ElementsAre(1, -1));
    EXPECT_EQ(warnings, 1);
}

TEST_F(Buttons, ThatHoverStopAtTheCanvasEdgeAndDoNotClickAfterADrag) {
    RectTransform& rect = AddControl<THoverButton>("button").rectTransform();
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    rect.SetAnchoredPosition({0, 0});
    Run("button.onClick:AddListener(hear('click'))");
    // The pointer goes 370 to the right and 10 up. The canvas reaches 375 from its centre and the
    // button 100 from its own, so x stops at 275 while y takes the full 10.
    Drag({375, 750}, {745, 760}, 10);
    EXPECT_THAT(rect.AnchoredPosition(), Near(Vector2(275, 10)));
    EXPECT_EQ(Heard(), "");
    Run("button.restoreEvent = hear('restore')");
    // The button now spans 550 to 750 across, so this click hits it where the drag left it. The
    // restore event comes before the click.
    Click({700, 760});
    EXPECT_EQ(Heard(), "restore click");
}

TEST_F(Buttons, ThatHoverReportPressureOnlyWhileHeldOnAScreenThatFeelsIt) {
    std::vector<float> pressures;
    AddControl<THoverButton>("button").pressureChange = [&](float pressure) { pressures.push_back(pressure); };
    Finger(0, TouchPhase::Began, inside, 0.4f);
    display->supportsPressure = true;
    Frames();
    Finger(0, TouchPhase::Moved, inside + Vector2(1), 0.9f);
    Finger(0, TouchPhase::Ended, inside);
    Frames();
    // Two entries for the two frames in which the finger is down and the screen supports pressure;
    // the first touch comes before that, and the frames from the release on add nothing.
    EXPECT_THAT(pressures, ElementsAre(0.5f, 1));
}

TEST_F(Buttons, FromATemplateSwitchColourUnlessLocked) {
    // The target "." is the object itself, whose TImage is the Graphic that colour reads.
    // ButtonTextColorSwitch is given no target and must not disturb the others.
    const Ref<Package> package = OpenAssets({{"go.template", R"({"components": [
        {"class": "RectTransform", "sizeDelta": [750, 1500]}, {"class": "TImage"},
        {"class": "TButton", "interactable": false},
        {"class": "ButtonColorSwitch", "target": ".", "normal": "#ff0000", "down": "#00ff00", "disable": "#0000ff"},
        {"class": "ButtonTextColorSwitch", "normal": 1}]})"}});
    const auto object = Instantiate(*package->LoadAsset("go").As<GameObject>(), &TheCanvas().transform());
    const auto colour = [&] { return object->GetComponent<Graphic>()->GetColor(); };
    // Pressing a locked button leaves it in its disabled colour.
    Press(inside);
    EXPECT_EQ(colour(), Color(0, 0, 1, 1));
    Release();
    object->GetComponent<TButton>()->SetInteractable(true);
    EXPECT_EQ(colour(), Color(1, 0, 0, 1));
    Press(inside);
    EXPECT_EQ(colour(), Color(0, 1, 0, 1));
    Release();
    EXPECT_EQ(colour(), Color(1, 0, 0, 1));
}

TEST_F(Buttons, FallBackOnTheirNormalSprite) {
    auto& button = AddControl<TButton>("button");
    auto& image = Add<TImage>({0, 0, 10, 10});
    const auto normal = SpriteOf(TextureOf(1, 1, {{}}));
    const auto down = SpriteOf(TextureOf(1, 1, {{}}));
    AddBeside<ButtonImageSwitch>(button, [&](ButtonImageSwitch& images) {
        images.image = &image;
        images.normal = normal;
        images.down = down;
    });
    Press(inside);
    EXPECT_TRUE(image.GetSprite() == down);
    // Locked while still held down: with no sprite for the disabled state it must show the normal
    // one and not stay on the pressed one.
    button.SetInteractable(false);
    EXPECT_TRUE(image.GetSprite() == normal);
}

TEST_F(Buttons, ShowAWarningOnTheirWarningTextOrElseOnTheirOwn) {
    auto& manager = Spawn<TTextStyleManager>();
    // Six entries make the ids 0 to 5 valid. They can share one style, as the test compares only
    // ids.
    manager.styles.assign(6, &Spawn<TTextStyle>());
    auto& button = AddControl<TButton>("button");
    auto& caption = Add<TText>({0, 0, 10, 10});
    auto& price = Add<TText>({0, 0, 10, 10});
    price.fontStyleID = 5;
    auto& styles = AddBeside<ButtonTextStyleSwitch>(button, [&](ButtonTextStyleSwitch& made) {
        made.target = &caption;
        made.warningTarget = &price;
        std::tie(made.normal, made.down, made.disable, made.warning) = std::tuple(1, 2, 3, 4);
    });
    const auto shown = [&] { return std::pair(caption.fontStyleID, price.fontStyleID); };
    button.SetWarning(true);
    EXPECT_EQ(shown(), std::pair(1, 4));
    // The warning text returns to 5, the id it had before the warning, and not to the switch's
    // normal style.
    button.SetWarning(false);
    EXPECT_EQ(shown(), std::pair(1, 5));
    styles.warningTarget = nullptr;
    button.SetWarning(true);
    EXPECT_EQ(shown(), std::pair(4, 5));
    // The click ends on the normal style although the warning was never taken back.
    Click(inside);
    EXPECT_EQ(shown(), std::pair(1, 5));
}

TEST_F(Buttons, SwellFromTheirOwnScaleAndRestWhenLockedMidway) {
    auto& button = AddControl<TButton>("button");
    button.transform().SetLocalScale(Vector3(2));
    auto& swell = button.gameObject().AddComponent<ButtonScale>();
    const auto scale = [&] { return button.transform().LocalScale().x; };
    Press(inside);
    Frames(3);
    // Half way from the button's own scale of 2 to its peak of 2.2, which is a tenth more.
    EXPECT_NEAR(scale(), 2.1f, 1e-3f);
    Release();
    // The release must not make the scale jump; it shrinks from where it was.
    EXPECT_NEAR(scale(), 2.1f, 1e-3f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(scale(), 2);

    Press(inside);
    // The button is locked during the swelling and has to come back to 2 while the mouse is still
    // down.
    button.SetInteractable(false);
    Advance(0.2);
    EXPECT_FLOAT_EQ(scale(), 2);
    Release();

    button.SetInteractable(true);
    // With no time to swell in, the peak is reached in the frame of the press.
    swell.headTime = 0;
    Press(inside);
    EXPECT_FLOAT_EQ(scale(), 2.2f);
}

TEST_F(Buttons, FindTheCurvesBeforeARepeatedName) {
    const auto flat = AnimationCurve::Linear(0, 7, 1, 7);
    // With no manager the default curve answers. The value is that of 3t² - 2t³ at 0.25: 0.1875 -
    // 0.03125.
    EXPECT_FLOAT_EQ(CurveManager::GetCurveByName("a")->Evaluate(0.25f), 0.15625f);
    // The curves have to be set before the manager wakes. Reading stops at the second "a", so the
    // first one stays in use and "b", which comes after it, falls back on the simple curve.
    AddAuthored<CurveManager>(
        box, nullptr, [&](CurveManager& manager) { manager.curves = {{"a", flat}, {"a", nullptr}, {"b", flat}}; });
    log.ExpectError("two curves named \"a\"");
    EXPECT_EQ(CurveManager::GetCurveByName("a"), flat);
    EXPECT_EQ(CurveManager::GetCurveByName("b"), CurveManager::Simple());
}

} // namespace
} // namespace vorpel
