/*
 * Opens a dropdown with clicks, picks from its list, and checks the caption, the value and the
 * indices its listener hears. SetUp builds the control and an inactive template for the list, then
 * adds the options through a script. The click positions follow from the geometry: below the
 * control the list covers y 410 to 500, with the first option at the top.
 */
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/Dropdown.h"
#include "engine/toolkit/controls/Toggle.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

/// A control from y 500 to 530, whose list shows at most three of five items, each 30 high.
class Dropdowns : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject& object = Add<UIImage>({100, 500, 200, 30}).gameObject();
        dropdown = &object.AddComponent<Dropdown>();
        dropdown->captionText = &Add<Text>({0, 0, 200, 30}, &object.transform());
        dropdown->listTemplate = &Add<UIImage>({0, 0, 200, 90}, &object.transform()).rectTransform();
        dropdown->listTemplate->gameObject().SetActive(false);
        Toggle& item = Add<Toggle>({0, 0, 200, 30}, dropdown->listTemplate.Get());
        Add<Text>({0, 0, 200, 30}, &item.transform());
        // A later sibling that covers the place where the list opens, so the clicks on options
        // succeed only if the list lies above it.
        Add<UIImage>({0, 0, 750, 490}, nullptr, "Drawn later");

        SetGlobal("dropdown", dropdown);
        Run(R"(heard = {}
               dropdown:AddOptions({'a', 'b', 'c', 'd', 'e'})
               dropdown.onValueChanged:AddListener(function(index) table.insert(heard, index) end))");
        Frames();
    }

    std::vector<int> Heard() { return Eval<std::vector<int>>("heard"); }

    Dropdown* dropdown = nullptr;
};

TEST_F(Dropdowns, ChooseFromAListThatScrolls) {
    EXPECT_EQ(dropdown->captionText->GetText(), "a");
    Click({150, 510});
    // The options visible here are a from 470 to 500, b from 440 to 470 and c below, so 455 picks
    // b.
    Click({150, 455});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->captionText->GetText(), "b");

    Click({150, 510});
    // Pulls the list up to its end. The lowest row then holds e instead of c, and the drag itself
    // must choose nothing.
    Drag({150, 415}, {150, 700});
    Click({150, 415});
    EXPECT_THAT(Heard(), ElementsAre(1, 4));
}

TEST_F(Dropdowns, CloseWithoutAChoiceOnAClickBesideTheList) {
    const int objectCount = TheCanvas().transform().ChildCount();
    Click({150, 510});
    EXPECT_TRUE(dropdown->IsExpanded());
    // Ten below the lower edge of the list.
    Click({150, 400});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_THAT(Heard(), IsEmpty());

    Click({150, 510});
    Destroy(&dropdown->gameObject());
    Frames(2);
    // One child fewer is the dropdown itself, so whatever the open list had added to the canvas
    // must be gone too.
    EXPECT_EQ(TheCanvas().transform().ChildCount(), objectCount - 1);
}

TEST_F(Dropdowns, OpenUpwardsAtTheBottomOfTheScreen) {
    // Without this the large image would cover the control once it sits at y 0 to 30.
    dropdown->transform().SetAsLastSibling();
    dropdown->rectTransform().SetAnchoredPosition({200, 15});
    Frames();
    Click({150, 10});
    // There is no room below, so the list stands on the control from 30 to 120, and its lowest
    // row, 30 to 60, is c with index 2.
    Click({150, 45});
    EXPECT_THAT(Heard(), ElementsAre(2));
}

TEST_F(Dropdowns, HoldTheirValueWithinTheOptions) {
    Run("dropdown.value = 99; dropdown.value = 4; dropdown:ClearOptions(); dropdown.value = -3; dropdown:Show()");
    // 99 becomes 4, the last index, and is the one change heard. Clearing the options resets the
    // value to 0 without a call, and Show has to cope with an empty list.
    EXPECT_THAT(Heard(), ElementsAre(4));
    EXPECT_EQ(dropdown->GetValue(), 0);
    EXPECT_EQ(dropdown->captionText->GetText(), "");
}

} // namespace
} // namespace vorpel
