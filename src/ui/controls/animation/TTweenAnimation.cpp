#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

static void Describe(Class<TTweenAnimation::TweenPlayType>& c) {
    c.Constant("Normal", TTweenAnimation::TweenPlayType::Normal);
    c.Constant("PingPong", TTweenAnimation::TweenPlayType::PingPong);
}
VORPEL_REGISTER(TTweenAnimation::TweenPlayType);

void TTweenAnimation::Describe(Class<TTweenAnimation, FrameAnimation>& c) {
    c.Field<&TTweenAnimation::animationCurve>("animationCurve", Authored | Scripted);
    c.Field<&TTweenAnimation::delay>("delay", Authored | Scripted);
    c.Field<&TTweenAnimation::duration>("duration", Authored | Scripted);
    c.Field<&TTweenAnimation::tweenType>("tweenType", Authored | Scripted);
    c.Field<&TTweenAnimation::startValue>("startValue", Authored | Scripted);
}
VORPEL_REGISTER(TTweenAnimation);

void TTweenAnimation::Play(float frame) {
    TweenLoadFrame();
    fframe = isClock ? frame : Length();
    PlayIntervarl();
    isPlaying = true;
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
    fframe = startValue;
    ApplyCurveAt(startValue);
}

void TTweenAnimation::OnDestroy() {
    FrameAnimation::OnDestroy();
    animationCurve = nullptr;
}

void TTweenAnimation::TweenLoadFrame() {
    isPingPong = false;
    fps = 1;
    SetLength(delay + std::max(duration, 0.0f));
    mClock = isClock;
}

void TTweenAnimation::OnUpdate(float deltaTime) {
    if (!isPlaying) return;
    const bool isAtEnd = mClock ? fframe >= Length() : fframe <= 0;
    if (isAtEnd && !EndPass()) {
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
        isPingPong = !isLoop;
        return true;
    }
    const bool goesOn = TakeAnotherPass();
    fframe = goesOn ? fframe + (mClock ? -Length() : Length()) : end;
    return goesOn;
}

void TTweenAnimation::PlayIntervarl() {
    const float sincePassBegan = mClock ? fframe : Length() - fframe;
    if (sincePassBegan < delay) return;
    const float endTime = mClock ? 1 : 0;
    ApplyCurveAt(duration > 0 ? DivideOr(mClock ? fframe - delay : fframe, duration, endTime) : endTime);
}

void TTweenAnimation::ApplyCurveAt(float time) {
    if (IsAlive() && HasTarget(animationCurve != nullptr, "animationCurve")) {
        TweenPlayIntervarl(animationCurve->Evaluate(time));
    }
}

} // namespace vorpel
