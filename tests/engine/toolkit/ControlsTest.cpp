/*
 * Drives buttons, toggles and sliders with simulated clicks and drags, and checks what their
 * listeners hear and what state they are left in. Controls adds a control to an object that
 * already has an image, which gives the pointer something to hit. Listeners come from C++, from
 * Lua, or from authored calls that name a target and a method. Many expectations compare a whole
 * log of notifications, so a surplus or misplaced one fails the test as well as a lost one.
 */
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Slider.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/events/EventRelay.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

class Controls : public UITest {
protected:
    template <class T>
    T& AddControl(const Rect& area, Transform* parent = nullptr) {
        return Add<UIImage>(area, parent).gameObject().template AddComponent<T>();
    }
};

TEST_F(Controls, AScriptNeedsOnlyACanvasAndAButtonToHearClicks) {
    Run(R"(
        canvas = Engine.GameObject('Canvas'):AddComponent(Engine.Canvas)
        local object = Engine.GameObject('Button')
        object.transform:SetParent(canvas.transform, false)
        object:AddComponent(Engine.Image)
        button = object:AddComponent(Engine.Button)
        heard = ''
        function a() heard = heard .. 'a' end
        function b() heard = heard .. 'b' end
        button.onClick:AddListener(a)
        button.onClick = {'+=', b})");
    // The button was given no position and sits in the middle of the screen, so this click reaches
    // it and adds "ab", while the one at 100, 100 misses.
    Click({375, 750});
    Click({100, 100});
    // With a removed, Invoke adds just "b". The '+=' assignment above had added b beside a instead
    // of replacing it.
    Run("button.onClick:RemoveListener(a); button.onClick:Invoke()");
    // Assigning a plain function replaces the listeners, so the next click adds "c" alone. That
    // listener destroys the canvas in the middle of its own click, and the last click finds no
    // button.
    Run("button.onClick = function() heard = heard .. 'c'; Engine.DestroyImmediate(canvas.gameObject) end");
    Click({375, 750});
    Click({375, 750});
    EXPECT_EQ(Eval<std::string>("heard"), "abbc");
}

TEST_F(Controls, AButtonShowsItsStateAndIsLockedByItsGroup) {
    auto& group = Add<CanvasGroup>({0, 0, 100, 100});
    auto& button = AddControl<Button>({0, 0, 100, 100}, &group.transform());
    // As the checks below show, the second colour is for the pointer resting on the button, the
    // third for a press and the fourth for a locked button.
    button.colors = {Color::white, Color::green, Color::red, Color::blue};
    int clicks = 0;
    button.onClick->AddListener([&] { ++clicks; });

    Press({50, 50});
    EXPECT_EQ(button.targetGraphic->Tint(), Color::red);
    EXPECT_EQ(EventSystem::Selected(), &button.gameObject());
    Release();
    EXPECT_EQ(button.targetGraphic->Tint(), Color::green);
    Click({500, 500});
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    group.SetInteractable(false);
    // No frame runs in between: locking the group has to change the tint at once.
    EXPECT_EQ(button.targetGraphic->Tint(), Color::blue);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AClonesAuthoredCallsReachItsOwnPartsAndItsListenersStayBehind) {
    auto& original = AddControl<Toggle>({0, 0, 100, 100});
    GameObject& page = GameObject::Create("Page", &original.transform());
    page.SetActive(false);
    // The call targets a child of the toggle itself, so cloning has to point it at the child of
    // the clone. The listener added next must not be copied, and fails the test if it runs.
    original.onValueChanged->calls = {{&page, "SetActive"}};
    original.onValueChanged->AddListener([](bool) { ADD_FAILURE(); });

    const Ref<Toggle> clone = Instantiate(original, &TheCanvas().transform());
    // The clone is the later sibling in the same place, so it lies on top and takes the click.
    Click({50, 50});
    EXPECT_TRUE(clone->transform().GetChild(0).gameObject().ActiveSelf());
    EXPECT_FALSE(page.ActiveSelf());
}

TEST_F(Controls, ARelayHandsAnAuthoredCallOnToAScript) {
    auto& toggle = AddControl<Toggle>({0, 0, 100, 100});
    auto& relay = Spawn<EventRelay>();
    toggle.onValueChanged->calls = {{&relay, "Relay"}};
    SetGlobal("relay", &relay);
    // The values pass through tostring because table.concat does not accept booleans.
    Run("heard = {} relay.onRelay = function(value) table.insert(heard, tostring(value)) end");
    Click({50, 50});
    Click({50, 50});
    EXPECT_EQ(Eval<std::string>("table.concat(heard, ' ')"), "true false");
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& group = Spawn<ToggleGroup>();
    std::vector<std::string> heard;
    for (const int i : {0, 1}) {
        auto& toggle = AddControl<Toggle>({static_cast<float>(i) * 100, 0, 100, 100});
        toggle.SetGroup(&group);
        toggle.onValueChanged->AddListener([&heard, i](bool on) { heard.push_back(fmt::format("{} {}", i, on)); });
    }
    Click({50, 50});
    Click({150, 50});
    Click({150, 50});
    // The toggle that was on reports its change before the new one does. The third click is
    // silent, since the group does not let its last active toggle go off until allowSwitchOff is
    // set.
    EXPECT_THAT(heard, ElementsAre("0 true", "0 false", "1 true"));
    group.allowSwitchOff = true;
    Click({150, 50});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Controls, ASliderClampsAndNotifiesOnlyOfAChange) {
    SetGlobal("slider", &AddControl<Slider>({0, 0, 200, 20}));
    Run(R"(
        heard = {}
        slider.onValueChanged:AddListener(function(value) heard[#heard + 1] = value end)
        slider.maxValue = 10
        slider.value = 15
        slider.value = math.huge
        slider.maxValue = 4.5
        slider.wholeNumbers = true
        slider.minValue = 7
        slider:SetValueWithoutNotify(0))");
    // 15 is clamped to 10, and infinity changes nothing after that. The maximum of 4.5 pulls the
    // value down, whole numbers round it to 4, and a minimum of 7 lifts it to 7 although the
    // maximum is lower. The last call is silent by design.
    EXPECT_THAT(Eval<std::vector<float>>("heard"), ElementsAre(10, 4.5f, 4, 7));
}

TEST_F(Controls, ASliderFollowsThePointerWithItsFillAndHandle) {
    auto& slider = AddControl<Slider>({100, 0, 200, 20});
    auto& fill = Add<RectTransform>({}, &slider.transform());
    auto& handle = Add<RectTransform>({-10, 0, 20, 0}, &slider.transform());
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);

    Click({150, 10});
    // The slider spans x 100 to 300, so 150 is a quarter of the way and the fill is 50 wide.
    EXPECT_FLOAT_EQ(fill.GetRect().width, 50);
    Drag({155, 10}, {159, 10}); // Taken by its edge, the handle does not jump.
    EXPECT_FLOAT_EQ(handle.Position().x, 154);
    slider.SetDirection(SliderDirection::RightToLeft);
    // Ends far beyond the left end and well above the slider: the drag still counts, and from
    // right to left the left end means the full value of 1.
    Drag({200, 10}, {-50, 400});
    EXPECT_EQ(slider.GetValue(), 1);
}

} // namespace
} // namespace vorpel
