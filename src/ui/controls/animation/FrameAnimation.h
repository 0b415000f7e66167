#pragma once

#include "ui/controls/animation/TrunkAnimation.h"

namespace vorpel {

/// Moves a position through a number of frames, and shows the frame there. Each step shows the position that the step
/// before it has reached.
class FrameAnimation : public TrunkAnimation {
public:
    static void Describe(Class<FrameAnimation, TrunkAnimation>& c);

    void Play() final { Play(0); }
    void Stop() final { Stop(0); }

    /// Backward, `frame` counts from the end. Without frames nothing happens.
    virtual void Play(float frame);
    virtual void Stop(int frame);

    using TrunkAnimation::YieldPlay;
    Sequence YieldPlay(int frame);

    void ShowFrame(float frame);
    int CurrentFrame() const { return ToInt(fframe); }
    int GetNextIntFrame();
    int GetFixedIntCurrentFrame() const { return isClock ? CurrentFrame() : FloorToInt(fframe); }

    /// Loads the frames on first use.
    float Length();
    void SetLength(float value) { length = value; }
    void InitFrame();

    /// For after the list of frames has changed.
    void ReloadFrame() { isLoadedFrames = false; }

    void OnDestroy() override;

    Callback<void(FrameAnimation*)> intervalCallBack;
    Callback<void(FrameAnimation*)> finishedCallBack;
    float fps = 30;
    float fframe = 0;
    bool isClock = true; ///< Forward.
    bool isLoop = false;

protected:
    void OnUpdate(float deltaTime) override;

    /// Sets the length.
    virtual void LoadFrame() {}

    /// Shows what belongs to `fframe`.
    virtual void PlayIntervarl() {}

    /// At the end of a pass: whether another follows, which then counts as begun.
    bool TakeAnotherPass();

    /// False when the callback has stopped or destroyed the animation.
    bool RaiseInterval();

    /// The entry for `fframe`, or null outside the list.
    template <class T>
    const T* CurrentOf(const std::vector<T>& frames) const {
        return CurrentFrame() >= 0 && CurrentFrame() < std::ssize(frames) ? &frames[CurrentFrame()] : nullptr;
    }

private:
    float length = 0;
    float prevIntFrame = 0;
    bool isLoadedFrames = false;
};

} // namespace vorpel
