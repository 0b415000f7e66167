/*
 * Runs a countdown as two independent sequences: one rewrites the text once a second and ends with
 * the callback, the other moves the bar and the effect once a frame. Begin stores the times that
 * both read and then starts them. Finish and OnDisable stop both together, which also drops a
 * callback still to come.
 */
#include "ui/controls/widgets/TimeSlider.h"

#include "ui/controls/values/TSlider.h"
#include "ui/controls/widgets/SliderEffect.h"
#include "ui/text/TText.h"

namespace vorpel {

void TimeSlider::Describe(Class<TimeSlider, Behaviour>& c) {
    c.Doc("A countdown in game time, shown as `hh:mm:ss` and by a bar that fills.");
    c.Field<&TimeSlider::slider>("slider", Authored | Scripted)
        .Doc("The bar, which fills from the seconds passed to the length; without one, only the text counts.");
    c.Field<&TimeSlider::text>("text", Authored | Scripted)
        .Doc("The text that counts down each second; without one the countdown never ends and calls nothing.");
    c.Field<&TimeSlider::effect>("effect", Authored | Scripted)
        .Doc("A particle effect that moves with the bar's share, if there is one.");
    c.Field<&TimeSlider::CurFrameVal>("CurFrameVal").Doc("The seconds that the bar had reached at its last frame.");
    c.Field<&TimeSlider::TotalFrameVal>("TotalFrameVal").Doc("The length in seconds that the bar fills to.");
    c.Method<&TimeSlider::Begin>("Begin").Doc(
        "passed, length, onEnd",
        "Counts down from `length` minus `passed` seconds; `onEnd()` is called a second after the text shows zero.");
    c.Method<&TimeSlider::Finish>("Finish").Doc(
        "Shows the end at once, the text at zero and the bar full, without calling `onEnd`.");
}
VORPEL_REGISTER(TimeSlider);

void TimeSlider::Begin(int passed, int length, Callback<void()> onEnd) {
    cur = passed;
    total = length;
    callback = std::move(onEnd);
    // Sequences of an earlier countdown would otherwise go on writing to the same text and bar.
    StopAllSequences();
    StartSequence(CountDown());
    // When the time was up already, the callback has run, and may have put the timer away.
    if (IsAlive() && gameObject().ActiveInHierarchy()) StartSequence(FillBar());
}

void TimeSlider::Finish() {
    StopAllSequences();
    ShowTime(0);
    SetBar(static_cast<float>(total));
    if (effect) effect->SetRatio(1);
}

Sequence TimeSlider::CountDown() {
    if (!text) co_return;
    // The subtraction is done in 64 bits, so a negative `cur` cannot overflow it. With 5 of 8
    // seconds passed the text shows 3, 2, 1, 0 and the callback comes after four waits; with 9 of
    // 8 the loop is skipped and the callback runs at once.
    for (std::int64_t left = std::int64_t{total} - cur; left >= 0; --left) {
        ShowTime(left);
        co_await Seconds{1};
    }
    callback();
}

Sequence TimeSlider::FillBar() {
    if (!slider) co_return;
    const auto end = static_cast<float>(total);
    TotalFrameVal = end;
    // A double, since days into a countdown a float is too coarse to grow by a frame's time.
    for (double passed = cur;; passed += Time::Delta()) {
        const auto value = static_cast<float>(passed);
        // A length of zero counts as full.
        if (effect) effect->SetRatio(DivideOr(value, end, 1));
        SetBar(value);
        if (passed >= total) break;
        CurFrameVal = value;
        co_await EndOfFrame{};
    }
}

void TimeSlider::ShowTime(std::int64_t seconds) {
    // Hours are not wrapped into days: 90061 seconds read 25:01:01.
    if (text) text->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void TimeSlider::SetBar(float value) {
    const auto end = static_cast<float>(total);
    // The maximum goes first, so that the value is set against the new range.
    if (slider) slider->SetMaxValue(end);
    if (slider) slider->SetValue(std::min(value, end));
}

} // namespace vorpel
