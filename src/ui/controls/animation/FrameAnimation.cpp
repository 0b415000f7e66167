#include "ui/controls/animation/FrameAnimation.h"

namespace vorpel {

void FrameAnimation::Describe(Class<FrameAnimation, TrunkAnimation>& c) {
    c.Field<&FrameAnimation::intervalCallBack>("intervalCallBack", Writable);
    c.Field<&FrameAnimation::finishedCallBack>("finishedCallBack", Writable);
    c.Field<&FrameAnimation::fps>("fps", Authored | Scripted);
    c.Field<&FrameAnimation::isClock>("isClock", Authored | Scripted);
    c.Field<&FrameAnimation::isLoop>("isLoop", Authored | Scripted);
    c.Field<&FrameAnimation::fframe>("fframe");
    c.Property<&FrameAnimation::Length, &FrameAnimation::SetLength>("length");
    c.Property<&FrameAnimation::CurrentFrame>("currentFrame");
    c.Method("Play", [](FrameAnimation& self, float frame) { self.Play(frame); });
    c.Method("Stop", [](FrameAnimation& self, int frame) { self.Stop(frame); });
    c.Method("YieldPlay", [](FrameAnimation& self, int frame) { return self.YieldPlay(frame); });
    c.Method<&FrameAnimation::ShowFrame>("ShowFrame");
    c.Method<&FrameAnimation::ReloadFrame>("ReloadFrame");
}
VORPEL_REGISTER(FrameAnimation);

void FrameAnimation::Play(float frame) {
    if (Length() <= 0) return;
    isPlaying = true;
    fframe = std::fmod(isClock ? frame : length - frame - 1, length);
    prevIntFrame = fframe - 1;
    PlayIntervarl();
}

void FrameAnimation::Stop(int frame) {
    isPlaying = false;
    ShowFrame(static_cast<float>(frame));
}

Sequence FrameAnimation::YieldPlay(int frame) {
    Play(static_cast<float>(frame));
    co_await YiedWaitFinish();
}

void FrameAnimation::ShowFrame(float frame) {
    InitFrame();
    fframe = frame;
    PlayIntervarl();
}

int FrameAnimation::GetNextIntFrame() {
    if (!isClock) return std::max(CurrentFrame(), 0);
    return ToInt(std::min(std::trunc(fframe) + 1, std::trunc(Length()) - 1));
}

float FrameAnimation::Length() {
    InitFrame();
    return length;
}

void FrameAnimation::InitFrame() {
    if (!std::exchange(isLoadedFrames, true)) LoadFrame();
}

void FrameAnimation::OnDestroy() {
    intervalCallBack = nullptr;
    finishedCallBack = nullptr;
}

void FrameAnimation::OnUpdate(float deltaTime) {
    if (isPlaying && Length() <= 0) isPlaying = false;
    if (!isPlaying) return;

    if (isClock ? fframe >= length : fframe < 0) {
        if (!TakeAnotherPass()) {
            Stop(isClock ? ToInt(length) - 1 : 0);
            finishedCallBack(this);
            return;
        }
        const float wrapped = Repeat(fframe, length);
        prevIntFrame += wrapped - fframe;
        fframe = wrapped;
    }

    if (intervalCallBack && std::abs(fframe - prevIntFrame) >= 1) {
        if (!RaiseInterval()) return;
        prevIntFrame = std::trunc(fframe);
    }
    PlayIntervarl();
    fframe += (isClock ? fps : -fps) * deltaTime;
}

bool FrameAnimation::TakeAnotherPass() {
    if (isLoop) return true;
    if (repeatCout <= 0) return false;
    --repeatCout;
    return true;
}

bool FrameAnimation::RaiseInterval() {
    intervalCallBack(this);
    return isPlaying && IsAlive();
}

} // namespace vorpel
