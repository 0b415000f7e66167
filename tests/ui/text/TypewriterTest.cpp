/*
 * Scripts a character-by-character reveal, moves time on and compares shown text, finish count and
 * speed as one string, or expects a logged error.
 */
#include "TextWidgets.h"
#include "ui/text/TypewriterEffect.h"

namespace vorpel {
namespace {

class Typewriters : public TextWidgetTest {
protected:
    void SetUp() override {
        TextWidgetTest::SetUp();
        AddText();
        Run(R"(finished = 0
               writer = text.gameObject:AddComponent(TypewriterEffect)
               writer.onFinish = function() finished = finished + 1 end)");
    }

    std::string State() { return Eval<std::string>("text.text .. ' ' .. finished .. ' ' .. writer.charsPerSecond"); }
};

TEST_F(Typewriters, RevealInRealTimeAndFinishOnce) {
    Frames(3);
    Run("Engine.Time.timeScale = 0; writer:SetFullText('Hello')");
    Frames();
    EXPECT_EQ(State(), "H 0 15");
    Advance(0.25);
    // Time scale is zero, so real time drives this: 0.25 s at 15 per second adds three letters to
    // the first.
    EXPECT_EQ(State(), "Hell 0 15");
    Advance(0.5);
    EXPECT_EQ(State(), "Hello 1 15");
    EXPECT_FALSE(Eval<bool>("writer.isActive"));

    Run("writer.enabled = false; writer.enabled = true");
    Frames();
    EXPECT_EQ(State(), "H 1 15");
}

TEST_F(Typewriters, HurryOnlyWhileRunning) {
    // Ten characters over 4 s give 2.5, kept as 2; Finish before Restart does not count.
    Run("writer:SetFullTextWithTime('0123456789', 4); writer:Finish(); writer:Restart()");
    EXPECT_EQ(State(), "0 0 2");
    // A reset mid-run hurries to 100 per second, so 0.05 s adds five.
    Run("writer:ResetToBeginning()");
    Advance(0.05);
    EXPECT_EQ(State(), "012345 0 100");

    Run("writer:SetFullTextWithTime('x <= 5 ok', 0); writer:Restart()");
    EXPECT_EQ(State(), "x 0 1");
    // The unclosed '<' brings the rest with it; one per second would reach only 'x <'.
    Advance(2);
    EXPECT_EQ(State(), "x <= 5 ok 1 1");
}

TEST_F(Typewriters, WithoutATextSaySoOnce) {
    Run("Engine.GameObject('bare'):AddComponent(TypewriterEffect):SetFullText('a')");
    Frames(3);
    log.ExpectError("has no mLabel");
}

} // namespace
} // namespace vorpel
