#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class SliderEffect;
class TSlider;
class TText;

/// A countdown in game time, shown as "hh:mm:ss" and by a bar that fills.
class TimeSlider final : public Behaviour {
public:
    static void Describe(Class<TimeSlider, Behaviour>& c);

    /// `passed` of `length` seconds are over. `onEnd` comes a second after the text has reached zero, and never
    /// without a text.
    void Begin(int passed, int length, Callback<void()> onEnd);

    /// Shows the end at once, without the callback.
    void Finish();

    void OnDisable() override { StopAllSequences(); }

    Ref<TSlider> slider;
    Ref<TText> text;
    Ref<SliderEffect> effect;

    // The bar's value and its end, for scripts to read.
    float CurFrameVal = 0;
    float TotalFrameVal = 0;

private:
    Sequence CountDown();
    Sequence FillBar();
    void ShowTime(std::int64_t seconds);
    void SetBar(float value);

    Callback<void()> callback;
    int total = 0;
    int cur = 0;
};

} // namespace vorpel
