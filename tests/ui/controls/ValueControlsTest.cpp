/*
 * Exercises toggles, sliders, tabs, number inputs, progress bars and drop-downs through simulated
 * touches and Lua calls, then compares what they show with the notices they send. Lua callbacks
 * made by hear() write into a log that Heard() returns and empties, so each check covers only what
 * happened since the one before. Several controls get their references inside a lambda, because
 * they look for them as soon as they wake. Drop-downs have a fixture of their own that builds one
 * from a JSON template.
 */
#include "engine/assets/Resources.h"
#include "engine/toolkit/graphics/Text.h"
#include "support/ControlTest.h"
#include "support/TestAssets.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/SliderComponent.h"
#include "ui/controls/values/TDropdown.h"
#include "ui/controls/values/TSlider.h"
#include "ui/controls/values/TToggle.h"
#include "ui/controls/values/TabBtn.h"
#include "ui/controls/values/TabGroup.h"
#include "ui/controls/values/UISliderInput.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

/// A drop-down from y 500 to 530, whose list shows two options of 30 at a time.
constexpr const char* dropdownTemplate = R"({
    "components": [
        {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 515],
         "sizeDelta": [200, 30]},
        {"class": "TImage"},
        {"class": "TDropdown", "captionText": "./Caption", "template": "./List"}],
    "children": [
        {"name": "Caption", "components": [
            {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"class": "TText"}]},
        {"name": "List", "active": false, "components": [
            {"class": "RectTransform", "sizeDelta": [200, 60]}, {"class": "TImage"}],
         "children": [{"name": "Item", "components": [
             {"class": "RectTransform", "sizeDelta": [200, 30]}, {"class": "Toggle"}],
             "children": [{"name": "Label", "components": [
                 {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"class": "TText"}]}]}]}]})";

class ValueControls : public ControlTest {
protected:
    /// At 20 of 100.
    SliderComponent& AddProgressBar() {
        auto& bar = AddControl<SliderComponent>("bar");
        bar.slider = &Add<Slider>(box);
        bar.progressText = &Add<Text>(box);
        Run("bar.maxValue = 100; bar.value = 20");
        return bar;
    }
};

TEST_F(ValueControls, AToggleShowsOneChildButOnlyWithAllThree) {
    for (const bool hasCtrl : {false, true}) {
        Transform& toggle = AddControl<TToggle>("toggle").transform();
        const GameObject& on = GameObject::Create("select", &toggle);
        const GameObject& off = GameObject::Create("unselect", &toggle);
        if (hasCtrl) GameObject::Create("ctrl", &toggle);
        Frames();
        // Without "ctrl" both children stay as they were created, (true, true), before and after
        // the click. With it the pair is (false, true) and the click turns it into (true, false).
        EXPECT_EQ(std::pair(on.ActiveSelf(), off.ActiveSelf()), std::pair(!hasCtrl, true));
        Click(inside);
        EXPECT_EQ(std::pair(on.ActiveSelf(), off.ActiveSelf()), std::pair(true, !hasCtrl));
    }
}

TEST_F(ValueControls, ASlidersMarkerFollowsTheDrag) {
    auto& slider = AddControl<TSlider>("slider");
    slider.follow = &Add<RectTransform>({0, 0, 10, 14}, &slider.transform());
    Drag(inside, {250, 150});
    // The drag alone does not move the marker: without a mask there is no width to place it along.
    EXPECT_EQ(slider.follow->AnchoredPosition(), Vector2(0, 7));
    slider.mask = &slider.rectTransform();
    Frames();
    EXPECT_THAT(slider.follow->AnchoredPosition(), Near(Vector2(150, 7)));
    // With a maximum of 0 the fraction value / maximum is undefined; the marker has to return to 0
    // and not take on NaN.
    Run("slider.maxValue = 0");
    Frames();
    EXPECT_EQ(slider.follow->AnchoredPosition(), Vector2(0, 7));
}

TEST_F(ValueControls, AMaskSliderSlidesItsMaskAndKeepsNoValue) {
    auto& slider = AddControl<TSliderMask>("slider");
    slider.mask = &Add<RectTransform>({0, 0, 80, 10}, &slider.transform());
    slider.follow = &Add<RectTransform>({0, 0, 80, 10}, slider.mask.Get());
    Run("slider.onValueChanged:AddListener(hear('changed'))");
    // The shift is the mask's width times the part still missing: 80 * (1 - 75 / 100) = 20. An
    // empty range counts as nothing filled and gives the full 80.
    for (const auto& [max, value, shift] : {std::tuple(100, 0, 80), {100, 75, 20}, {100, 100, 0}, {0, 0, 80}}) {
        Run(fmt::format("slider.maxValue = {}; slider.value = {}", max, value));
        Frames();
        EXPECT_EQ(slider.mask->AnchoredPosition(), Vector2(-shift, 0));
        // The follower is a child of the mask, so moving it by the opposite amount keeps it in
        // place on screen while the mask slides over it.
        EXPECT_EQ(slider.follow->AnchoredPosition(), Vector2(shift, 0));
        EXPECT_EQ(slider.GetValue(), 0);
    }
    EXPECT_EQ(Heard(), "");
}

TEST_F(ValueControls, TabsAskBeforeAClickButNotBeforeAScriptsChoice) {
    auto& tabs = AddControl<TabGroup>("tabs", {0, 0, 300, 100});
    // An inactive child is not counted as a tab; the last error below speaks of 2 tabs.
    GameObject::Create("Hidden", &tabs.transform()).SetActive(false);
    for (const float x : {0.0f, 100.0f}) {
        auto& tab = AddControl<TButton>("tab", {x, 0, 100, 100}, &tabs.transform()).gameObject().AddComponent<TabBtn>();
        tab.selectState = &GameObject::Create("On", &tab.transform());
        tabs.pages.emplace_back(&GameObject::Create("Page"));
    }
    Run(R"(tabs:ReInit(); tabs:Init(); tabs.ctrlPage = true; tabs.onTabBtn = hear('tab')
           tabs.preCheckEvent = function(index) return index ~= 2 end)");
    const auto pages = [&] { return std::pair(tabs.pages[0]->ActiveSelf(), tabs.pages[1]->ActiveSelf()); };
    // The first click is on tab 2, which preCheckEvent refuses. The second selects tab 1, and the
    // third hits the tab that is already selected and sends no second notice.
    for (const float x : {150.0f, 50.0f, 50.0f}) Click({x, 50});
    EXPECT_EQ(Heard(), "tab:1");
    EXPECT_EQ(pages(), std::pair(true, false));
    // Setting curIdx skips preCheckEvent, so tab 2 opens although a click on it was refused.
    // ShowItem then moves only the selected mark to tab 1: the page of tab 2 stays open and no
    // notice is sent. Tabs count from 1 here, while the C++ vector of pages counts from 0.
    Run("tabs.curIdx = 2; tabs:ShowItem(1)");
    EXPECT_EQ(Heard(), "tab:2");
    EXPECT_EQ(pages(), std::pair(false, true));
    EXPECT_TRUE(tabs.GetTabBtn(1)->selectState->ActiveSelf());
    EXPECT_FALSE(tabs.GetTabBtn(2)->selectState->ActiveSelf());
    EXPECT_THAT(ErrorOf("tabs:GetTabBtn(3)"), HasSubstr("no tab 3"));
    // The number of pages is compared with the number of tabs when a tab is chosen, so a mismatch
    // raises an error instead of indexing past the end.
    EXPECT_THAT(ErrorOf("tabs.pages = {}; tabs.curIdx = 2"), HasSubstr("0 pages for 2 tabs"));
}

TEST_F(ValueControls, ANumberInputStaysInItsRangeWhateverMovesIt) {
    auto& slider = AddControl<Slider>("slider");
    // The references are set in the lambda because a number input that wakes without a slider
    // reports an error, as the end of this test shows.
    auto& input = AddBeside<UISliderInput>(slider, [&](UISliderInput& made) {
        made.slider = &slider;
        made.moreButton = &AddControl<Button>("more", {400, 100, 100, 100});
        made.lessButton = &AddControl<Button>("less", {500, 100, 100, 100});
    });
    SetGlobal("input", &input);
    // The step is the largest int, so that the later click on "more" computes 7 + 2147483647.
    // Wrapped around, that sum would be negative and end at 0; it has to end at 10.
    Run("input.funcValueChanged = hear('n'); input:SetRange(0, 10); input.addValue = 2^31 - 1; input.subValue = 3");
    EXPECT_EQ(Heard(), "n:0 n:0 n:0");
    Run("input:SetValue(7); input.value = 15");
    // Neither notice carries the 7 from SetValue. Both carry 10, the value to which 15 is limited.
    EXPECT_EQ(Heard(), "n:10 n:10");
    Click({550, 150});
    EXPECT_EQ(input.GetValue(), 7);
    Click({450, 150});
    EXPECT_EQ(input.GetValue(), 10);
    Click({190, 150});
    EXPECT_EQ(input.GetValue(), 4);
    // Spaces and a plus sign are accepted. Empty text, a fraction and a number too large for an
    // int leave the value at 6; the large one is not cut down to 10. A valid number outside the
    // range is limited, so -3 becomes 0.
    for (const auto& [typed, value] : {std::pair(" +6 ", 6), {"", 6}, {"2.5", 6}, {"9999999999", 6}, {"-3", 0}}) {
        input.OnEndEdit(typed);
        EXPECT_EQ(slider.GetValue(), value) << typed;
    }

    Spawn<UISliderInput>();
    log.ExpectError("You must set Slider refer object into script!");
}

TEST_F(ValueControls, ANumberInputWhoseBoundsCrossTestsTheLowerOneFirst) {
    auto& slider = AddControl<Slider>("slider");
    auto& input = AddBeside<UISliderInput>(slider, [&](UISliderInput& made) {
        made.slider = &slider;
        made.moreButton = &AddControl<Button>("more", {400, 100, 100, 100});
    });
    SetGlobal("input", &input);
    Run("input:SetRange(10, 5); input.addValue = 1");
    // The lower bound of 10 is tested first and ends the test: 7 is below it and becomes 10,
    // although it is also above 5. Only from 10 upwards does the upper bound apply and give 5.
    for (const auto& [written, value] : {std::pair(3, 10), {7, 10}, {10, 5}, {12, 5}}) {
        Run(fmt::format("input.value = {}", written));
        EXPECT_EQ(Eval<int>("input.value"), value) << written;
    }
    // The last write left 5. Adding 1 gives 6, which is below 10 and becomes 10; the next click
    // gives 11, which becomes 5, so the value swings between the bounds.
    for (const int value : {10, 5, 10}) {
        Click({450, 150});
        EXPECT_EQ(input.GetValue(), value);
    }
}

TEST_F(ValueControls, AProgressBarRunsThroughItsLevels) {
    auto& bar = AddProgressBar();
    // One level up from 20 means filling to 100 and then going on from 0 to 30, 110 in all. At
    // 0.25 s the bar is at 75, which is 55 along and exactly half the way.
    Run("bar:LevelUpAnim(30, 0, 100, 1, hear('level'))");
    Advance(0.25);
    EXPECT_NEAR(bar.GetValue(), 75, 0.01);
    // The label already shows the final 30 of 100 while the bar itself is still at 75.
    EXPECT_EQ(bar.progressText->GetText(), "30%");
    Advance(0.5);
    EXPECT_EQ(bar.GetValue(), 30);
    EXPECT_EQ(Heard(), "level");

    // A run without duration still waits for scaled time: the bar stays at 30 while the scale is
    // 0. The callback comes once for each level gained, so two levels are heard as two calls.
    Run("bar.timeGap = 0; bar:LevelUpAnim(10, 0, 100, 2, hear('level')); Engine.Time.timeScale = 0");
    Frames(2);
    EXPECT_EQ(bar.GetValue(), 30);
    Run("Engine.Time.timeScale = 1");
    Frames(3);
    EXPECT_EQ(bar.GetValue(), 10);
    EXPECT_EQ(Heard(), "level level");
}

TEST_F(ValueControls, ADirectChangeCancelsAProgressBarsRun) {
    auto& bar = AddProgressBar();
    // The direct change has to stop the animated run, or the bar would move on towards 90 and its
    // callback would be heard.
    Run("bar:LevelUpAnim(90, 0, 100, 1, hear('level')); bar:LevelUpDir(5, 0, 100, hear('direct')); bar.isTween = true");
    Advance(1);
    EXPECT_EQ(bar.GetValue(), 5);
    // An inactive object gets no frames to animate in, so the value applies at once even with
    // isTween set.
    Run("bar.gameObject:SetActive(false); bar.value = 60");
    EXPECT_EQ(bar.GetValue(), 60);
    EXPECT_EQ(Heard(), "direct direct");
}

TEST_F(ValueControls, AProgressBarLabelsItself) {
    auto& bar = AddProgressBar();
    // Shortening goes by magnitude, so -20000 is shortened too, while 9999 stays whole. Halves
    // round away from zero: 12250 becomes 12.3k and 14.5 becomes 15%, where rounding to even would
    // give 12.2k and 14%. A slightly negative share must not print as "-0%", and a maximum of 0
    // gives 0% without dividing by it.
    const std::tuple<int, double, double, std::string> cases[] = {{0, 123456, 2500000, "123.5k/2.5m"},
                                                                  {0, -20000, 9999, "-20.0k/9999"},
                                                                  {0, -5, 12250, "-5/12.3k"},
                                                                  {0, 0.1, 1, "0.1/1"},
                                                                  {1, 45.6, 100, "46%"},
                                                                  {1, 14.5, 100, "15%"},
                                                                  {1, -0.1, 100, "0%"},
                                                                  {1, 3, 0, "0%"}};
    for (const auto& [type, value, max, label] : cases) {
        Run(fmt::format("bar.progressType = {}; bar.maxValue = {}; bar.value = {}", type, max, value));
        EXPECT_EQ(bar.progressText->GetText(), label);
    }
}

class Dropdowns : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        InstallResources({{"choice.template", dropdownTemplate}});
        dropdown =
            Instantiate(*Resources::Load<GameObject>("choice"), &TheCanvas().transform())->GetComponent<TDropdown>();
        SetGlobal("dropdown", dropdown.Get());
        Run("dropdown.onValueChanged:AddListener(hear('chose'))");
    }

    std::string Caption() const { return dropdown->captionText->GetText(); }

    // The list hangs below the control, from y 500 to 440, so the centres of its two visible rows
    // are at 485 and 455.
    static constexpr Vector2 control{200, 515};
    static constexpr Vector2 firstShown{200, 485};
    static constexpr Vector2 secondShown{200, 455};

    Ref<TDropdown> dropdown;
};

TEST_F(Dropdowns, OffersTheTextsThatScriptsAddInTheirOrder) {
    // An empty table adds nothing and does not disturb the options already there; later calls
    // append.
    Run("dropdown:AddOptions({'north', 'east'}); dropdown:AddOptions({}); dropdown:AddOptions({'south', '南'})");
    EXPECT_EQ(Caption(), "north");
    Click(control);
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<std::string> shown;
    for (const TText* label : dropdown->gameObject().GetComponentsInChildren<TText>())
        shown.push_back(label->GetText());
    // The first "north" is the caption and the other three are the open list. The template's own
    // label is not among them, because its object is inactive.
    EXPECT_THAT(shown, ElementsAre("north", "north", "east", "south", "南"));

    Click(secondShown);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Caption(), "east");
    // The listener gets an index that counts from 0, also in Lua, so the second option is 1.
    EXPECT_EQ(Heard(), "chose:1");
}

TEST_F(Dropdowns, ScrollToLaterOptionsAndCloseWithoutAChoiceBesideTheList) {
    Run("dropdown:AddOptions({'a', 'b', 'c', 'd'})");
    Click(control);
    // Four options of 30 need 120 and the list shows 60, so it can scroll by 60 at most. The drag
    // of 80 goes beyond that on purpose, and the second visible row is then "d", index 3.
    Drag(firstShown + Vector2(0, -20), firstShown + Vector2(0, 60));
    Click(secondShown);
    EXPECT_EQ(Caption(), "d");
    EXPECT_EQ(Heard(), "chose:3");

    Click(control);
    Click({600, 1200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Heard(), "");
    // A single string is not a table of texts and raises an error that names the method.
    EXPECT_THAT(ErrorOf("dropdown:AddOptions('e')"), HasSubstr("TDropdown.AddOptions"));
}

} // namespace
} // namespace vorpel
