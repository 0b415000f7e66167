/*
 * Runs a position in seconds over delay plus duration, turns it into a curve time and hands the
 * curve's value to `TweenPlayIntervarl`, which each kind of tween overrides. `Play` prepares the
 * pass, `OnUpdate` shows and then advances the position, and `EndPass` turns, repeats or finishes.
 * `mClock` is the direction of the running pass and may flip, while `isClock` keeps the direction
 * asked for.
 */
#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

static void Describe(Class<TTweenAnimation::TweenPlayType>& c) {
    c.Doc("How a tween runs each pass: 0 one way, 1 there and back.");
    c.Constant("Normal", TTweenAnimation::TweenPlayType::Normal)
        .Doc("Each pass runs one way, from the start value to the end value (or back, when `isClock` is off).");
    c.Constant("PingPong", TTweenAnimation::TweenPlayType::PingPong)
        .Doc("A pass runs to the end and back again; with `isLoop` it goes on turning for ever.");
}
VORPEL_REGISTER(TTweenAnimation::TweenPlayType);

void TTweenAnimation::Describe(Class<TTweenAnimation, FrameAnimation>& c) {
    c.Doc(
        "Drives one property from a start value to an end value along a curve. Its position counts seconds, not "
        "frames, and each pass begins with `delay`, whichever way it runs.");
    c.Field<&TTweenAnimation::animationCurve>("animationCurve", Authored | Scripted)
        .Doc(
            "Maps the time of a pass (0 to 1) to the mix of the ends: 0 shows the start value, 1 the end value. The "
            "default starts fast and eases into the end.");
    c.Field<&TTweenAnimation::delay>("delay", Authored | Scripted)
        .Doc("Seconds before each pass begins, whichever way it runs; meanwhile the value at the pass's start shows.");
    c.Field<&TTweenAnimation::duration>("duration", Authored | Scripted)
        .Doc("Seconds that a pass takes after its `delay`; 0 or less shows the end value at once.");
    c.Field<&TTweenAnimation::tweenType>("tweenType", Authored | Scripted)
        .Doc("`Normal` runs each pass one way; `PingPong` runs to the end and back again, for ever with `isLoop`.");
    c.Field<&TTweenAnimation::startValue>("startValue", Authored | Scripted)
        .Doc(
            "Unless negative, the curve time (0 to 1) that the tween shows, and its position in seconds, whenever it "
            "is enabled.");
}
VORPEL_REGISTER(TTweenAnimation);

void TTweenAnimation::Play(float frame) {
    // This comes first because it sets the length and `mClock` that the lines below work with.
    TweenLoadFrame();
    fframe = isClock ? frame : Length();
    PlayIntervarl();
    isPlaying = true;
    // `PlayIntervarl` applies nothing during the delay, so the value at the start of the pass is
    // put up here.
    if (delay > 0) ApplyCurveAt(isClock ? 0 : 1);
}

void TTweenAnimation::Stop(int frame) {
    isPlaying = false;
    fframe = static_cast<float>(frame);
    PlayIntervarl();
}

void TTweenAnimation::OnEnable() {
    FrameAnimation::OnEnable();
    if (startValue < 0) return;
    // Set after the base's step, so that it replaces any position which that step left.
    fframe = startValue;
    ApplyCurveAt(startValue);
}

void TTweenAnimation::OnDestroy() {
    FrameAnimation::OnDestroy();
    animationCurve = nullptr;
}

void TTweenAnimation::TweenLoadFrame() {
    isPingPong = false;
    // One frame a second makes the inherited frame position count seconds. A negative duration
    // counts as 0, so it can't eat into the delay.
    fps = 1;
    SetLength(delay + std::max(duration, 0.0f));
    mClock = isClock;
}

void TTweenAnimation::OnUpdate(float deltaTime) {
    if (!isPlaying) return;
    // The end is tested before the position moves on, so an overshoot is settled one update later.
    // With a length of 1 and steps of 0.4, the updates show 0, 0.4 and 0.8, and the fourth shows
    // the exact end.
    const bool isAtEnd = mClock ? fframe >= Length() : fframe <= 0;
    if (isAtEnd && !EndPass()) {
        // Cleared before the callback, so that a `Play` made inside it stays in force.
        isPlaying = false;
        finishedCallBack(this);
        return;
    }
    if (!RaiseInterval()) return;
    PlayIntervarl();
    fframe += (mClock ? fps : -fps) * deltaTime;
}

/// Shows the end value of the pass, and sets the next one up. False when there is none.
bool TTweenAnimation::EndPass() {
    ApplyCurveAt(mClock ? 1 : 0);
    const float end = mClock ? Length() : 0;
    if (tweenType == TweenPlayType::PingPong && !isPingPong) {
        fframe = end;
        mClock = !mClock;
        // A looping ping-pong leaves this false and so turns at every end; otherwise the next end
        // goes on to `TakeAnotherPass`.
        isPingPong = !isLoop;
        return true;
    }
    const bool goesOn = TakeAnotherPass();
    // The overshoot is carried into the next pass: with a length of 1, a position of 1.2 becomes
    // 0.2 forward, and -0.2 becomes 0.8 backward.
    fframe = goesOn ? fframe + (mClock ? -Length() : Length()) : end;
    return goesOn;
}

void TTweenAnimation::PlayIntervarl() {
    const float sincePassBegan = mClock ? fframe : Length() - fframe;
    if (sincePassBegan < delay) return;
    const float endTime = mClock ? 1 : 0;
    // Backward, the delay lies at the top of the range, so the position needs no shift. With a
    // delay of 1 and a duration of 2, position 2 forward and position 1 backward both give 0.5.
    ApplyCurveAt(duration > 0 ? DivideOr(mClock ? fframe - delay : fframe, duration, endTime) : endTime);
}

void TTweenAnimation::ApplyCurveAt(float time) {
    // Without a curve no value is applied, but the position still runs, so the tween finishes as
    // usual.
    if (IsAlive() && HasTarget(animationCurve != nullptr, "animationCurve")) {
        TweenPlayIntervarl(animationCurve->Evaluate(time));
    }
}

} // namespace vorpel
