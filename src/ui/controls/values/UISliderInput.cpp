#include "ui/controls/values/UISliderInput.h"

#include <charconv>

#include "engine/base/ScopeExit.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Slider.h"

namespace vorpel {
namespace {

/// The number may have a sign, and white space around it.
std::optional<int> ReadTypedNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// Below the lower bound first, so where the bounds cross, a value at or above the lower one gets the upper one.
int ClampBetween(int value, int lower, int upper) {
    if (value < lower) return lower;
    return value > upper ? upper : value;
}

} // namespace

void UISliderInput::Describe(Class<UISliderInput, Behaviour>& c) {
    c.Field<&UISliderInput::slider>("slider", Authored | Scripted);
    c.Field<&UISliderInput::moreButton>("moreButton", Authored | Scripted);
    c.Field<&UISliderInput::lessButton>("lessButton", Authored | Scripted);
    c.Field<&UISliderInput::addValue>("addValue", Authored | Scripted);
    c.Field<&UISliderInput::subValue>("subValue", Authored | Scripted);
    c.Field<&UISliderInput::funcValueChanged>("funcValueChanged", Writable);
    c.Property<&UISliderInput::MinValue, &UISliderInput::SetMinValue>("minValue");
    c.Property<&UISliderInput::MaxValue, &UISliderInput::SetMaxValue>("maxValue");
    c.Property<&UISliderInput::GetValue, &UISliderInput::ChangeValue>("value");
    c.Method<&UISliderInput::SetRange>("SetRange");
    c.Method<&UISliderInput::Refresh>("Refresh");
    c.Method<&UISliderInput::SetValue>("SetValue");
    c.Method<&UISliderInput::OnEndEdit>("OnEndEdit", ByName);
}
VORPEL_REGISTER(UISliderInput);

void UISliderInput::Awake() {
    if (!slider) return Log::Error("You must set Slider refer object into script!");
    slider->SetWholeNumbers(true);
    RemoveListeners();
    if (slider) slider->onValueChanged->AddListener({this, &UISliderInput::OnSlid});
    if (moreButton) moreButton->onClick->AddListener({this, &UISliderInput::OnMore});
    if (lessButton) lessButton->onClick->AddListener({this, &UISliderInput::OnLess});
}

void UISliderInput::OnDestroy() {
    RemoveListeners();
    funcValueChanged = nullptr;
}

void UISliderInput::RemoveListeners() {
    if (slider) slider->onValueChanged->RemoveAllListeners();
    if (moreButton) moreButton->onClick->RemoveAllListeners();
    if (lessButton) lessButton->onClick->RemoveAllListeners();
}

void UISliderInput::SetMinValue(int bound) {
    mMinValue = bound;
    ChangeValue(mValue);
}

void UISliderInput::SetMaxValue(int bound) {
    mMaxValue = bound;
    ChangeValue(mValue);
}

void UISliderInput::SetRange(int min, int max) {
    SetMinValue(min);
    SetMaxValue(max);
    Refresh();
}

void UISliderInput::ChangeValue(int value) {
    mValue = ClampBetween(value, mMinValue, mMaxValue);
    Refresh();
}

void UISliderInput::SetValue(int value) {
    const ScopeExit unlock([this, wasLocked = std::exchange(mIsLock, true)] { mIsLock = wasLocked; });
    ChangeValue(value);
}

void UISliderInput::Refresh() {
    // Each of these may reach a script, which may take the slider away.
    if (slider) slider->SetMinValue(static_cast<float>(mMinValue));
    if (slider) slider->SetMaxValue(static_cast<float>(mMaxValue));
    if (slider) slider->SetValue(static_cast<float>(mValue));
    if (!mIsLock) funcValueChanged(mValue);
}

void UISliderInput::OnEndEdit(std::string_view text) {
    if (const auto number = ReadTypedNumber(text)) OnSlid(static_cast<float>(*number));
}

} // namespace vorpel
