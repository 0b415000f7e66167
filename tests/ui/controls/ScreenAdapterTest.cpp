/*
 * Tests components that resize, move or scale a rectangle to suit the screen, a notch or their
 * parent, along with followers and a hit area. Each case builds its objects afresh, sets the
 * fields under test and reads the resulting transform. The notch flag is a static that a test sets
 * before it creates an adapter, because adapters react as they wake.
 */
#include "support/UITest.h"
#include "ui/controls/layout/NotchAdjust.h"
#include "ui/controls/layout/NotchSafeArea.h"
#include "ui/controls/layout/RatioAdjust.h"
#include "ui/controls/layout/RatioFix.h"
#include "ui/controls/layout/TGUICHittest.h"
#include "ui/controls/layout/UIChildSizeMgr.h"

namespace vorpel {

class ScreenAdapters : public UITest {
protected:
    void UseScreen(int width, int height) {
        display->size = {width, height};
        Frames();
    }

    /// The adapter on a rectangle of 100 by 100 in a parent of 400 by 300.
    template <class T, class Author = void (*)(T&)>
    RectTransform& Adapted(Author author = [](T&) {}) {
        // A default argument takes no part in deduction, so Author needs a default type too, and
        // the empty lambda converts to that function pointer. The child starts at an anchored y of
        // 50, the base of the positions expected below.
        return AddAuthored<T>({0, 0, 100, 100}, &Add<RectTransform>({0, 0, 400, 300}), author).rectTransform();
    }
};

TEST_F(ScreenAdapters, FollowTheScreensShape) {
    // Width, height, the height of a bar authored at 100, and the left inset.
    const std::tuple<int, int, float, float> screens[] = {{1080, 1920, 100, 60},
                                                          {1080, 2160, 126.3f, 60},
                                                          {1080, 2400, 150, 60},
                                                          {1920, 1080, 100, 0},
                                                          {2400, 1080, 100, 60}};
    for (const auto& [width, height, barHeight, leftInset] : screens) {
        UseScreen(width, height);
        EXPECT_NEAR(Adapted<RatioAdjustHeight>().GetRect().height, barHeight, 0.05) << width << 'x' << height;
        EXPECT_EQ(Adapted<NotchSafeArea>().OffsetMin().x, leftInset) << width << 'x' << height;
        // Counted from the screen's width and not from the parent's 400: 1080 - 2 * 60 = 960.
        EXPECT_EQ(Adapted<NotchSafeAreaFullSize>().SizeDelta().x, width - 2 * leftInset);
    }
}

TEST_F(ScreenAdapters, MakeRoomForANotchOnce) {
    EXPECT_EQ(Adapted<NotchAdjustPos>().AnchoredPosition().y, 50);
    NotchAdjust::isNotch = true;
    RectTransform& moved = Adapted<NotchAdjustPos>();
    // Waking again must not add the 60 a second time: 50 + 60 = 110.
    moved.gameObject().SetActive(false);
    moved.gameObject().SetActive(true);
    EXPECT_EQ(moved.AnchoredPosition().y, 110);
    EXPECT_EQ(Adapted<NotchAdjustSize>().SizeDelta(), Vector2(825, 1650));

    // A 2:1 shape that covers 400 by 300 is 600 by 300. With the notch the expected height is 60
    // more, and y is 50 + 15 = 65.
    const RectTransform& fitted = Adapted<RatioAdjust>([](RatioAdjust& adapter) { adapter.supposeRatio = {2, 1}; });
    EXPECT_EQ(fitted.SizeDelta(), Vector2(600, 360));
    EXPECT_EQ(fitted.AnchoredPosition().y, 65);
}

// A copy starts from the position already shifted and adds 15 as it wakes: the original is at 65,
// its copy at 80 and the copy's copy at 95.
TEST_F(ScreenAdapters, ShiftACopyForTheNotchOnlyAsItWakes) {
    NotchAdjust::isNotch = true;
    SetGlobal("fitted", &Adapted<RatioAdjust>().gameObject());
    SetGlobal("scaled", &Adapted<RatioAdjustScale>().gameObject());
    for (const char* original : {"fitted", "scaled"}) {
        Run(fmt::format("copy = Engine.Instantiate({0}, {0}.transform.parent)", original));
        Run("again = Engine.Instantiate(copy, copy.transform)");
        Frames();
        const auto shifts = [&](const std::string& object) {
            return (Eval<float>(object + ".transform.anchoredPosition.y") - 50) / 15;
        };
        EXPECT_EQ(shifts(original), 1) << original;
        EXPECT_EQ(shifts("copy"), 2) << original;
        EXPECT_EQ(shifts("again"), 3) << original;
    }
}

TEST_F(ScreenAdapters, FitTheirParentAlsoWithAnAspectOfZero) {
    const auto fixed = [&](Vector2 aspect) {
        return Adapted<RatioFix>([&](RatioFix& fix) { fix.aspectRatio = aspect; }).GetRect().Size();
    };
    // The parent's height of 300 gives a width of 150 at 1:2. With an aspect of zero the authored
    // width of 100 stays.
    EXPECT_EQ(fixed({1, 2}), Vector2(150, 300));
    EXPECT_EQ(fixed({0, 0}), Vector2(100, 300));

    const auto scaled = [&](Vector2 aspect) {
        return Adapted<RatioAdjustScale>([&](RatioAdjustScale& adapter) {
                   adapter.adjustType = RatioAdjustScale::AdjustType::Match;
                   adapter.supposeRatio = aspect;
               })
            .LocalScale();
    };
    // Match covers the parent by taking the larger of 400 / 100 and 300 / 100, on all three axes.
    EXPECT_EQ(scaled({1, 1}), Vector3(4));
    EXPECT_TRUE(IsFinite(scaled({0, 0})));
}

TEST_F(ScreenAdapters, KeepFollowersInStep) {
    auto& shadow = Add<RectTransform>({0, 0, 10, 10});
    RectTransform& panel = Adapted<UIChildSizeMgr>([&](UIChildSizeMgr& manager) {
        manager.follows = {{.follower = &shadow, .padding = {.left = 4, .right = 6}, .followHeight = false}};
    });
    panel.SetSizeDelta({200, 50});
    // The width is 200 + 4 + 6, and the height stays because followHeight is off. No frame runs in
    // between, so the follower changes along with the panel.
    EXPECT_EQ(shadow.GetRect().Size(), Vector2(210, 10));

    // The second KeepPosFollow for the same marker replaces its offset with (0, 2, 0) and adds no
    // second entry, hence a single follow at the end.
    Run(R"(leader = Engine.GameObject():AddComponent(UIChildTransformMgr) marker = Engine.GameObject()
        leader:KeepPosFollow(marker) marker.transform.position = Engine.Vector3(0, 2, 0) leader:KeepPosFollow(marker)
        leader.transform.position = Engine.Vector3(5, 0, 0))");
    Frames();
    EXPECT_EQ(Eval<Vector3>("marker.transform.position"), Vector3(5, 2, 0));
    Run("leader.enabled = false assert(#leader.follows == 1 and not marker.activeSelf)");
}

TEST_F(ScreenAdapters, TakeHitsOnlyInsideTheQuadrilateral) {
    auto& area = Add<TGUICHittest>({0, 0, 400, 400});
    EXPECT_TRUE(area.Raycast({200, 200}, nullptr));
    // Both points lie within the 400 by 400 rectangle, so it is the quadrilateral that refuses
    // them.
    EXPECT_FALSE(area.Raycast({300, 200}, nullptr) || area.Raycast({350, 200}, nullptr));
    std::swap(area.a, area.c);
    EXPECT_TRUE(area.Raycast({299, 200}, nullptr));
}

} // namespace vorpel
