#include <gmock/gmock.h>

#include "engine/device/InputState.h"
#include "support/MemoryDisplay.h"

namespace vorpel {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class PlayerInput : public testing::Test {
protected:
    void Step(double seconds = 0.016) { input.Advance(display, time += seconds); }

    void Tap(Vector2 position) {
        display.Feed(FingerChanged{0, Began, position});
        display.Feed(FingerChanged{0, Ended, position});
    }

    std::vector<TouchPhase> NextPhases() {
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.touches) phases.push_back(touch.phase);
        return phases;
    }

    MemoryDisplay display{{400, 800}};
    InputState input;
    InputState::Switch& primary = input.buttons[0];
    double time = 0;
};

TEST_F(PlayerInput, AClickWithinOneFrameIsSeenWhereItHappened) {
    display.Feed(MouseButtonChanged{0, true, {10, 20}});
    display.Feed(MouseButtonChanged{0, false, {11, 20}});
    display.Feed(MouseMoved{{300, 300}});

    Step();
    EXPECT_TRUE(primary.wentDown && primary.isHeld && !primary.wentUp);
    EXPECT_EQ(input.mousePosition, Vector2(10, 20));
    Step();
    EXPECT_TRUE(primary.wentUp && !primary.isHeld && !primary.wentDown);
    EXPECT_EQ(input.mousePosition, Vector2(11, 20));
    Step();
    EXPECT_FALSE(primary.wentUp);
    EXPECT_EQ(input.mousePosition, Vector2(300, 300));
    EXPECT_TRUE(input.touches.empty());
}

TEST_F(PlayerInput, OnlyTheFirstTouchIsThePrimaryButton) {
    display.Feed(FingerChanged{4, Began, {10, 10}});
    display.Feed(FingerChanged{7, Began, {90, 90}, 0.5f});
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    EXPECT_TRUE(primary.wentDown);
    EXPECT_EQ(input.touches[1].pressure, 0.5f);

    display.Feed(FingerChanged{7, Moved, {92, 90}});
    display.Feed(FingerChanged{7, Moved, {95, 91}});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    EXPECT_EQ(input.touches[1].deltaPosition, Vector2(5, 1));
    EXPECT_EQ(input.mousePosition, Vector2(10, 10));

    display.Feed(FingerChanged{4, Ended, {10, 10}});
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Stationary));
    EXPECT_TRUE(primary.wentUp);

    display.Feed(FingerChanged{9, Ended, {0, 0}});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary));
    EXPECT_FALSE(primary.isHeld);
}

TEST_F(PlayerInput, CountsQuickTapsInOnePlace) {
    const struct {
        double pause;
        Vector2 position;
        int count;
    } taps[] = {{0.1, {5, 5}, 1}, {0.1, {9, 5}, 2}, {0.1, {5, 5}, 3}, {1, {5, 5}, 1}, {0.1, {200, 5}, 1}};
    for (const auto& tap : taps) {
        Tap(tap.position);
        Step(tap.pause);
        EXPECT_EQ(input.touches.at(0).tapCount, tap.count);
        Step();
    }
}

TEST_F(PlayerInput, TheWheelPlaysAPinchAboutThePointer) {
    display.Feed(MouseMoved{{100, 300}});
    display.Feed(WheelTurned{2});
    const auto gap = [&] { return input.touches[1].position.x - input.touches[0].position.x; };

    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    const float startGap = gap();
    EXPECT_THAT(NextPhases(), ElementsAre(Moved, Moved));
    EXPECT_GT(gap(), startGap);
    EXPECT_EQ((input.touches[0].position + input.touches[1].position) / 2.0f, Vector2(100, 300));
    EXPECT_FALSE(primary.isHeld);
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Ended));
    EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST_F(PlayerInput, KeepsKeysAndTextInOrder) {
    display.Feed(TextTyped{"好"});
    display.Feed(KeyChanged{Key::Control, true});
    display.Feed(KeyChanged{Key('v'), true});
    display.Feed(KeyChanged{Key('v'), false});
    Step();

    ASSERT_EQ(input.keystrokes.size(), 3);
    EXPECT_EQ(input.keystrokes[0].text, "好");
    EXPECT_TRUE(input.keystrokes[2].key == Key('v') && input.keystrokes[2].control);
    EXPECT_TRUE(input.keys['v'].wentDown && input.keys['v'].wentUp);

    display.Feed(KeyChanged{Key::Control, true});
    Step();
    EXPECT_FALSE(input.keys[static_cast<int>(Key::Control)].wentDown) << "a repeat is no new press";
}

} // namespace
} // namespace vorpel
