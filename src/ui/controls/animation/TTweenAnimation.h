#pragma once

#include "engine/animation/AnimationCurve.h"
#include "ui/controls/animation/FrameAnimation.h"

namespace vorpel {

/// Drives one property from a start value to an end value along a curve. Its position counts seconds, not frames, and
/// each pass begins with the delay, whichever way it runs.
class TTweenAnimation : public FrameAnimation {
public:
    static void Describe(Class<TTweenAnimation, FrameAnimation>& c);

    enum class TweenPlayType { Normal, PingPong };

    using FrameAnimation::Play;
    using FrameAnimation::Stop;

    /// Backward it always starts from the end.
    void Play(float frame) override;
    void Stop(int frame) override;

    void OnEnable() override;
    void OnDestroy() override;

    /// A fast start that eases into the end.
    std::shared_ptr<AnimationCurve> animationCurve = AnimationCurve::Of({{0, 0, 0, 1.7f}, {1, 1, 0.3f, 0}});
    float delay = 0;
    float duration = 1;
    TweenPlayType tweenType = TweenPlayType::Normal;
    float startValue = -1; ///< Unless negative, the curve time that shows when it is enabled.

protected:
    TTweenAnimation() = default;

    /// Prepares to play.
    virtual void TweenLoadFrame();

    /// Applies a value of the curve: 0 is the start value, 1 the end value.
    virtual void TweenPlayIntervarl(float /*value*/) {}

    /// Exact at both ends.
    template <class T>
    static T Mix(const T& from, const T& to, float value) {
        return from * (1 - value) + to * value;
    }

    bool mClock = false; ///< The direction of the current pass.

private:
    void OnUpdate(float deltaTime) final;
    void PlayIntervarl() final;
    void ApplyCurveAt(float time);
    bool EndPass();

    bool isPingPong = false; ///< A ping-pong that does not loop has turned.
};

} // namespace vorpel
