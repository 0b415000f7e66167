/*
 * Follows popups and pages through opening, closing, disposal and parking under a UI layer. The
 * popup tests turn timing into a string: completions add words and Story adds a dot for each
 * frame, so one comparison covers both order and duration. The layer tests build their root in Lua
 * and check where objects with a UIAutoPath end up.
 */
#include "support/GameTest.h"
#include "ui/controls/layout/NotchAdjust.h"

namespace vorpel {
namespace {

// The open list holds a null between two animations, which has to be tolerated. Opening lasts as
// long as its longer animation, 0.2 seconds, and closing 0.1.
constexpr const char* popupTemplate = R"({
    "components": [{"class": "Mediator", "names": ["body"], "monos": ["./Body:Transform"]}],
    "children": [{"name": "Body", "components": [
        {"class": "CanvasGroup"},
        {"class": "ScaleAnimation", "duration": 0.1},
        {"class": "AlphaAnimation", "duration": 0.2, "from": 0, "to": 1},
        {"class": "MediatorOpenAnim", "monos": [".:AlphaAnimation", null, ".:ScaleAnimation"]},
        {"class": "MediatorCloseAnim", "monos": [".:ScaleAnimation"]}]}]})";

// Park sets uiLayer while the object is inactive, so UIAutoPath wakes with its key in place.
// MakeRoot adds UIAutoRoot last, when the layers already exist.
constexpr const char* makeUiRoot = R"(
    function Child(parent, name, color)
        local rect = Engine.GameObject(name):AddComponent(Engine.RectTransform)
        rect:SetParent(parent, false)
        rect.anchorMin, rect.anchorMax, rect.sizeDelta = Engine.Vector2.zero, Engine.Vector2.one, Engine.Vector2.zero
        if color then rect.gameObject:AddComponent(Engine.Image).color = color end
        return rect
    end
    function Park(name, key, color)
        local object = Child(nil, name, color).gameObject
        object:SetActive(false)
        object:AddComponent(UIAutoPath).uiLayer = key
        object:SetActive(true)
        return object.transform
    end
    function MakeRoot()
        root = Engine.GameObject('Root')
        root:AddComponent(Engine.Canvas)
        root:AddComponent(Engine.CanvasScaler)
        Child(Child(root.transform, 'LayerBottom', Engine.Color.blue), 'BasicUI')
        root:AddComponent(UIAutoRoot)
    end)";

} // namespace

class Screens : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Write({{"content/popup.template", popupTemplate}, {"scripts/launcher.lua", R"(
            function note(what) return function() seen = seen .. what .. (screen.gameObject.activeSelf and '+' or '-') end end
            Loader.LoadAsset('popup', function(template) screen = Engine.Instantiate(template):GetComponent(Mediator) end))"}});
        Boot();
        ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("screen ~= nil"); }));
        // At 0.05 seconds a frame, opening takes four frames and closing two.
        clock->step = 0.05;
    }

    /// What the completions report, with a dot for each frame.
    std::string Story(const std::string& script, int frames) {
        Run("seen = '' " + script);
        for (int frame = 0; frame < frames; ++frame) {
            // The dot goes in before the frame runs, so a completion in the fourth frame follows
            // four dots.
            Run("seen = seen .. '.'");
            Frames();
        }
        return Eval<std::string>("seen");
    }
};

TEST_F(Screens, OpenCloseAndGoWhenTheirAnimationsEnd) {
    EXPECT_EQ(Story("screen:Open(note 'opened')", 5), "....opened+.");
    EXPECT_EQ(Eval<float>("screen:Get('body').localScale.x"), 1);
    // An Open right after a Close takes its place, and 'closed' isn't reported.
    EXPECT_EQ(Story("screen:Close(note 'closed') screen:Open(note 'opened')", 4), "....opened+");
    // Closing still takes two frames at a time scale of zero, so it runs on unscaled time. The
    // plus shows that the object is active while the completion runs.
    EXPECT_EQ(Story("Engine.Time.timeScale = 0 screen:Close(note 'closed')", 3), "..closed+.");
    // The screen is closed by now, so both completions come before the first dot, with the object
    // inactive.
    EXPECT_EQ(Story("screen:Close(note 'closed') screen:Dispose(note 'gone')", 1), "closed-gone-.");
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(screen)"));
}

TEST_F(Screens, MayBeDestroyedByTheirOwnCompletion) {
    // The completion destroys the very object that is closing, and the frames after it have to
    // cope with that.
    Story("screen:Open() screen:Close(function() Engine.DestroyImmediate(screen.gameObject) end)", 4);
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(screen)"));
}

using UiLayers = EngineTest;

TEST_F(UiLayers, ParkObjectsByTheirKeyOnceThereIsARoot) {
    Run(makeUiRoot);
    Run("early = Park('early', 100) MakeRoot()");
    log.ExpectWarning("UIAutoPath.instance is null");
    Advance(0.1);
    Run("low, late = Park('low', 50), Park('late', 100)");
    // Siblings are sorted by key, and equal keys keep their order of arrival: 50 comes first, then
    // the two with 100. 'early' was parked without a root and is placed once there is one.
    EXPECT_THAT(Eval<std::vector<int>>("{low:GetSiblingIndex(), early:GetSiblingIndex(), late:GetSiblingIndex()}"),
                ElementsAre(0, 1, 2));
    EXPECT_EQ(Eval<std::string>("early.parent.name"), "BasicUI");

    Run("path = late:GetComponent(UIAutoPath) path.uiRoot = 'TipsUI' path:SetParent()");
    log.ExpectWarning("UIAutoPath.Layer TipsUI is null");
}

using TallScreens = GameTest;

// At a width of 1080 a unit is 1080 / 750 = 1.44 pixels, so 1500 units are 2160 pixels and the 60
// units for a notch are 86.4. At 2400 the band is centred, with 120 pixels at each end. At 2240
// centring would leave 40 on top, so the band ends at 2240 - 86.4 = 2153.6 instead.
TEST_F(TallScreens, GetTheNotchFlagAndACentredBand) {
    // The screen's height, and the band's bottom and top in pixels.
    const std::tuple<int, float, float> screens[] = {
        {1920, 0, 1920}, {2160, 0, 2160}, {2240, 40, 2153.6f}, {2400, 120, 2280}};
    Write({{"scripts/launcher.lua", std::string(makeUiRoot) + " MakeRoot() page = Park('page', 100)"}});
    Pack();
    for (const auto& [height, bottom, top] : screens) {
        Launch();
        // Set before the frames that bring up Lua, so the launcher builds its page for this size.
        display->size = {1080, height};
        ASSERT_TRUE(FramesUntil([&] { return LuaState::Current() != nullptr; }));
        EXPECT_EQ(*NotchAdjust::isNotch, height > 2160);
        const auto corners = Eval<RectTransform*>("page")->WorldCorners();
        EXPECT_THAT(Vector2(corners[0].y, corners[1].y), Near(Vector2(bottom, top), 0.1f));
    }
}

} // namespace vorpel
