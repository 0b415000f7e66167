/*
 * Advances the position `fframe` by `fps` times the elapsed time, up or down by `isClock`, and has
 * the derived class show it through `PlayIntervarl`. The length comes from `LoadFrame`, run at the
 * first need and again after `ReloadFrame`. An update first deals with the end of a pass, then
 * raises the interval callback, shows the position and only then moves it, so an end is noticed
 * one update after the move that crossed it.
 */
#include "ui/controls/animation/FrameAnimation.h"

namespace vorpel {

void FrameAnimation::Describe(Class<FrameAnimation, TrunkAnimation>& c) {
    c.Doc(
        "Moves a position through a number of frames at `fps`, and shows the frame there; the base of the tweens and "
        "of the frame lists.");
    c.Field<&FrameAnimation::intervalCallBack>("intervalCallBack", Writable)
        .Doc(
            "`intervalCallBack(animation)` is called with the animation as its position passes each whole frame; a "
            "tween calls it every update.");
    c.Field<&FrameAnimation::finishedCallBack>("finishedCallBack", Writable)
        .Doc(
            "`finishedCallBack(animation)` is called with the animation when its last pass ends, not when it is "
            "stopped.");
    c.Field<&FrameAnimation::fps>("fps", Authored | Scripted)
        .Doc("Frames a second by which the position moves; a tween sets it to 1, so that its position counts seconds.");
    c.Field<&FrameAnimation::isClock>("isClock", Authored | Scripted)
        .Doc("Plays forward when true; backward, from the end, when false.");
    c.Field<&FrameAnimation::isLoop>("isLoop", Authored | Scripted)
        .Doc("The animation starts another pass at each end instead of finishing, whatever `repeatCout` says.");
    c.Field<&FrameAnimation::fframe>("fframe").Doc(
        "The position in frames (seconds for a tween); it is fractional between frames.");
    c.Property<&FrameAnimation::Length, &FrameAnimation::SetLength>("length").Doc(
        "The number of frames (for a tween, `delay` plus `duration` in seconds); reading it loads the frames first.");
    c.Property<&FrameAnimation::CurrentFrame>("currentFrame")
        .Doc("The whole frame at the position: `fframe` cut to a whole number towards 0.");
    c.Method("Play", [](FrameAnimation& self, float frame) { self.Play(frame); })
        .Doc("frame",
             "Plays from `frame`, counted from the end when backward (a tween starts backward at its end); without "
             "frames it does nothing.");
    c.Method("Stop", [](FrameAnimation& self, int frame) { self.Stop(frame); })
        .Doc("frame",
             "Stops and shows `frame` (a tween: the position `frame` seconds from its start); `finishedCallBack` is "
             "not called.");
    c.Method("YieldPlay", [](FrameAnimation& self, int frame) {
         return self.YieldPlay(frame);
     }).Doc("frame", "Plays from `frame` and gives a wait for `Engine.Yield` that lasts while the animation plays.");
    c.Method<&FrameAnimation::ShowFrame>("ShowFrame")
        .Doc("frame", "Shows the frame at the position `frame` without playing, loading the frames first if need be.");
    c.Method<&FrameAnimation::ReloadFrame>("ReloadFrame")
        .Doc("Makes the animation load its frames again at their next use, after the list of frames has changed.");
}
VORPEL_REGISTER(FrameAnimation);

void FrameAnimation::Play(float frame) {
    if (Length() <= 0) return;
    isPlaying = true;
    // With 10 frames, backward from 0 starts at 9 and from 3 at 6; forward, 12 wraps to 2.
    // `length` can be read directly because `Length()` above has loaded it.
    fframe = std::fmod(isClock ? frame : length - frame - 1, length);
    // One frame behind the start, so the first update raises `intervalCallBack` for the starting
    // frame too.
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

// Leaves `isPlaying` alone, so an animation that is playing goes on from the new position.
void FrameAnimation::ShowFrame(float frame) {
    InitFrame();
    fframe = frame;
    PlayIntervarl();
}

int FrameAnimation::GetNextIntFrame() {
    if (!isClock) return std::max(CurrentFrame(), 0);
    // Held to the last frame: of 10 frames, 4.3 gives 5 and 9.6 gives 9.
    return ToInt(std::min(std::trunc(fframe) + 1, std::trunc(Length()) - 1));
}

float FrameAnimation::Length() {
    InitFrame();
    return length;
}

void FrameAnimation::InitFrame() {
    // The flag is set before `LoadFrame` runs, so a `LoadFrame` that asks for `Length()` does not
    // call itself again.
    if (!std::exchange(isLoadedFrames, true)) LoadFrame();
}

void FrameAnimation::OnDestroy() {
    intervalCallBack = nullptr;
    finishedCallBack = nullptr;
}

void FrameAnimation::OnUpdate(float deltaTime) {
    // The list can be emptied and reloaded during play. Stopping here keeps a length of 0 from
    // reaching `Repeat`, and the call refreshes `length` for the tests below.
    if (isPlaying && Length() <= 0) isPlaying = false;
    if (!isPlaying) return;

    if (isClock ? fframe >= length : fframe < 0) {
        if (!TakeAnotherPass()) {
            // Stops before the callback, so a callback that calls `Play` starts a run that nothing
            // here undoes.
            Stop(isClock ? ToInt(length) - 1 : 0);
            finishedCallBack(this);
            return;
        }
        // The previous frame is moved by the same amount, so the distance to it survives the wrap:
        // with 10 frames, 10.2 becomes 0.2 and 9 becomes -1, still 1.2 apart.
        const float wrapped = Repeat(fframe, length);
        prevIntFrame += wrapped - fframe;
        fframe = wrapped;
    }

    // At most one call an update, however far the position went: a move of 3 frames raises it
    // once.
    if (intervalCallBack && std::abs(fframe - prevIntFrame) >= 1) {
        if (!RaiseInterval()) return;
        prevIntFrame = std::trunc(fframe);
    }
    PlayIntervarl();
    fframe += (isClock ? fps : -fps) * deltaTime;
}

// A `repeatCout` of 2 gives three passes in all and ends at 0; with `isLoop` the count is left as
// it is.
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
