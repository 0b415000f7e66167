/*
 * Drives a vertical scroller with simulated touches and compares its offset after fixed frames of
 * 0.05 s. The fixture shows 2000 of content through a view 500 high, so resting offsets run from 0
 * at the start to -1500 at the end. Slides and coasting show in currentPos only as frames pass.
 */
#include "engine/toolkit/canvas/UIImage.h"
#include "support/UITest.h"
#include "ui/controls/lists/TScroller.h"

namespace vorpel {

class Scrolling : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        clock->step = 0.05;
        scroller = &Add<UIImage>({0, 0, 300, 500}).gameObject().AddComponent<TScroller>();
        scroller->SetContentSize(2000);
        scroller->endDragHandler = [this] { ++endedDrags; };
        Frames();
    }

    /// Presses, and moves just far enough for the drag to begin.
    void BeginDrag(float y) {
        Press({100, y - 20});
        MoveTo({100, y});
    }

    TScroller* scroller = nullptr;
    int endedDrags = 0;
};

TEST_F(Scrolling, ResistsPastTheStartAndSnapsBack) {
    BeginDrag(480);
    std::vector<float> offsets;
    for (const float y : {430, 390, 0, -100}) {
        MoveTo({100, y});
        offsets.push_back(scroller->currentPos);
    }
    // The first 50 count in full. The next 40 add 10 and the following 390 add 62.4, which fits a
    // factor of (1 - offset / 100)^2 taken before each move: 0.25 at 50 and 0.16 at 60. At 122.4
    // nothing more is added.
    EXPECT_THAT(offsets, testing::Pointwise(testing::FloatNear(1e-3f), {50.0f, 60.0f, 122.4f, 122.4f}));
    Release();
    Frames(7);
    EXPECT_GT(scroller->currentPos, 0);
    Frames();
    EXPECT_EQ(scroller->currentPos, 0);
    EXPECT_EQ(endedDrags, 1);
}

TEST_F(Scrolling, CoastsAfterAFlingAndNeverBackwards) {
    BeginDrag(100);
    MoveTo({100, 250}); // 3,000 a second, smoothed to 900.
    Release();
    std::vector<float> offsets;
    for (int frame = 0; frame < 6; ++frame, Frames()) offsets.push_back(scroller->currentPos);
    // Each frame takes 200 off the speed and then moves: 700, 500, 300 and 100 a second give steps
    // of 35, 25, 15 and 5. Another cut would make the speed negative, so the offset stays at -230.
    EXPECT_THAT(offsets,
                testing::Pointwise(testing::FloatNear(1e-2f), {-185.f, -210.f, -225.f, -230.f, -230.f, -230.f}));
}

TEST_F(Scrolling, HoldsAPullUntilTheRefreshIsFinished) {
    int refreshes = 0;
    scroller->topLoading = &GameObject::Create("Spinner");
    scroller->dealDragTopHandler = [&] { ++refreshes; };
    BeginDrag(480);
    MoveTo({100, 420});
    EXPECT_FALSE(scroller->topLoading->ActiveSelf());
    // An offset of exactly 60 does not show the spinner; it has to be passed.
    MoveTo({100, 419});
    EXPECT_TRUE(scroller->topLoading->ActiveSelf());
    Release();

    // Until FinishDragTop is called, neither a scroll nor a new drag moves the held content or
    // asks for a second refresh.
    scroller->ScrollToPos(0, 0);
    Drag({100, 100}, {100, 400});
    EXPECT_NEAR(scroller->currentPos, 60, 1);
    EXPECT_EQ(std::pair(refreshes, endedDrags), std::pair(1, 0));
    scroller->FinishDragTop();
    scroller->ScrollToPos(-1e9f, 0);
    EXPECT_EQ(scroller->currentPos, -1500);
}

TEST_F(Scrolling, AimsAgainWhenTheContentShrinksOnTheWay) {
    scroller->ScrollToPos(-1500, 0.5f);
    Frames(2);
    // The lowest offset is now 500 - 600 = -100, so the slide can no longer end at -1500.
    scroller->SetContentSize(600);
    Frames(10);
    EXPECT_EQ(scroller->currentPos, -100);
}

TEST_F(Scrolling, StaysFiniteWhileTheGameIsPaused) {
    // Scaled frame time is 0 here, and a drag distance divided by it would put infinity or NaN
    // into the speed.
    Time::SetScale(0);
    Drag({100, 100}, {100, 400});
    Time::SetScale(1);
    Frames(5);
    EXPECT_NEAR(scroller->currentPos, -225, 1e-2);
}

} // namespace vorpel
