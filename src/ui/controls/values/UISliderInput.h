#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Button;
class Slider;

/// A whole number that the player picks with a slider, with buttons for more and less, or by typing it. It takes over
/// the slider and the buttons that it has as it wakes.
class UISliderInput final : public Behaviour {
public:
    static void Describe(Class<UISliderInput, Behaviour>& c);

    int MinValue() const { return mMinValue; }
    int MaxValue() const { return mMaxValue; }
    void SetMinValue(int bound);
    void SetMaxValue(int bound);
    void SetRange(int min, int max);

    int GetValue() const { return mValue; }
    void ChangeValue(int value);

    /// Changes the value without `funcValueChanged`.
    void SetValue(int value);

    /// Brings the slider up to date, and reports the value.
    void Refresh();

    /// For a template to wire to a text field. It ignores a text that is no whole number.
    void OnEndEdit(std::string_view text);

    void Awake() override;
    void OnDestroy() override;

    Ref<Slider> slider;
    Ref<Button> moreButton;
    Ref<Button> lessButton;
    int addValue = 0;
    int subValue = 0;

    /// It may come several times for one change, since the slider reports back what it is given.
    Callback<void(int)> funcValueChanged;

private:
    void OnSlid(float value) { ChangeValue(RoundToInt(value)); }
    void OnMore() { ChangeValue(ToInt(static_cast<double>(mValue) + addValue)); }
    void OnLess() { ChangeValue(ToInt(static_cast<double>(mValue) - subValue)); }
    void RemoveListeners();

    bool mIsLock = false;
    int mMinValue = 0;
    int mMaxValue = 1;
    int mValue = 0;
};

} // namespace vorpel
