/*
 * Tests the overlay that shows alerts and the splash picture. A test installs a template, asks for
 * the overlay, and then reads sizes, labels and active flags straight from the parts that the
 * template names by path. The overlay lives on between calls, so a second alert takes the window
 * over from the first.
 */
#include "engine/io/Image.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "engine/toolkit/graphics/Text.h"
#include "platform/TovrikSDKUI.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

constexpr const char* overlayTemplate = R"({
    "components": [
        {"class": "Canvas"},
        {"class": "TovrikSDKUI", "alertWindow": "./Alert", "root": "./Alert", "notchAdjust": "./Notch",
         "lbTitle": "./Alert/Title", "lbContent": "./Alert/Content", "btn1": "./Alert/One", "btn2": "./Alert/Two",
         "splash": "./Splash"}],
    "children": [
        {"name": "Notch", "components": [{"class": "RectTransform"}]},
        {"name": "Splash", "components": [{"class": "RawImage"}]},
        {"name": "Alert", "components": [{"class": "RectTransform"}], "children": [
            {"name": "Title", "components": [{"class": "Text"}]},
            {"name": "Content", "components": [{"class": "Text"}]},
            {"name": "One", "components": [{"class": "Button"}],
             "children": [{"name": "lb_des", "components": [{"class": "Text"}]}]},
            {"name": "Two", "components": [{"class": "Button"}],
             "children": [{"name": "lb_des", "components": [{"class": "Text"}]}]}]}]
})";

using AlertOverlay = EngineTest;

std::string LabelOf(const Button& button) {
    return button.gameObject().GetComponentInChildren<Text>()->GetText();
}

TEST_F(AlertOverlay, FitsItsContentAndAnswersOnlyTheLastAlert) {
    InstallResources({{"TovrikSDKUI.template", overlayTemplate}});
    TovrikSDKUI& overlay = TovrikSDKUI::Instance();
    // Empty labels give the first button its default text and hide the second. The callback must
    // never run, as the next alert replaces it.
    overlay.Alert("Title", "Short", "", "", [](int) { ADD_FAILURE(); });
    EXPECT_EQ(overlay.root->SizeDelta(), Vector2(600, 400));
    EXPECT_EQ(LabelOf(*overlay.btn1), "确定");
    EXPECT_FALSE(overlay.btn2->gameObject().ActiveSelf());

    std::vector<int> pressed;
    // The long text raises the height from 400 to 900, while the width stays 600.
    overlay.Alert("Title", std::string(3000, 'w'), "Yes", "No", [&](int number) { pressed.push_back(number); });
    EXPECT_EQ(overlay.root->SizeDelta(), Vector2(600, 900));
    EXPECT_EQ(LabelOf(*overlay.btn2), "No");
    EXPECT_TRUE(overlay.btn2->gameObject().ActiveInHierarchy());
    // The second button answers 2, to the last alert's callback alone, and the answer closes the
    // overlay.
    overlay.btn2->onClick->Invoke();
    EXPECT_THAT(pressed, ElementsAre(2));
    EXPECT_FALSE(overlay.gameObject().ActiveSelf());
}

TEST_F(AlertOverlay, ShowsTheSplashOnlyWhenThereIsOne) {
    EXPECT_THROW(TovrikSDKUI::Instance(), Error);
    for (const bool hasSplash : {false, true}) {
        // Each pass needs a new overlay with its own resources, one without the picture and one
        // with it.
        MakeWorld();
        SourceFiles resources = {{"TovrikSDKUI.template", overlayTemplate}};
        if (hasSplash) resources["static_splash_bg.png"] = AsText(Image(2, 2).EncodePng());
        InstallResources(resources);
        TovrikSDKUI::Instance().ShowSplash(true);
        EXPECT_EQ(TovrikSDKUI::Instance().splash->gameObject().ActiveInHierarchy(), hasSplash);
        // Without a picture, ShowSplash(true) must not even switch the overlay itself on.
        EXPECT_EQ(TovrikSDKUI::Instance().gameObject().ActiveSelf(), hasSplash);
    }
}

TEST_F(AlertOverlay, MovesDownOnATallScreen) {
    InstallResources({{"TovrikSDKUI.template", overlayTemplate}});
    // Set before the overlay is first asked for. At 2400 to 1080, about 2.2 to 1, the top edge
    // comes down by 60.
    display->size = {1080, 2400};
    EXPECT_EQ(TovrikSDKUI::Instance().notchAdjust->OffsetMax(), Vector2(0, -60));
}

} // namespace
} // namespace vorpel
