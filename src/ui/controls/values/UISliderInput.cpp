/*
 * Holds a whole number between two bounds and keeps a slider in step with it. Slider moves, button
 * clicks and typed text all end in `ChangeValue`, which stores the clamped number and then calls
 * `Refresh`. That hands the bounds and the number to the slider and reports the number, unless
 * `SetValue` has raised `mIsLock`. Since the slider reports what it is given, `Refresh` can be
 * entered again through `OnSlid` before it has ended, so the fields must be up to date before it
 * is called.
 */
#include "ui/controls/values/UISliderInput.h"

#include <charconv>

#include "engine/base/ScopeExit.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Slider.h"

namespace vorpel {
namespace {

/// The number may have a sign, and white space around it.
std::optional<int> ReadTypedNumber(std::string_view text) {
    // `std::from_chars` takes neither leading blanks nor a plus sign, so both are cut off first: "
    // +12 " becomes "+12" and then "12".
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // "+-5" keeps its plus, which makes the parse fail; without the second test it would be read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12a", a lone sign, and a number that does not fit an int all give no
    // number.
    if (failure != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// Below the lower bound first, so where the bounds cross, a value at or above the lower one gets the upper one.
int ClampBetween(int value, int lower, int upper) {
    // With the bounds crossed as 10 and 5, 7 gives 10 and 12 gives 5. `std::clamp` is undefined
    // for such bounds, so it cannot stand in here.
    if (value < lower) return lower;
    return value > upper ? upper : value;
}

} // namespace

void UISliderInput::Describe(Class<UISliderInput, Behaviour>& c) {
    c.Doc(
        "A whole number that the player picks with a slider, with buttons for more and less, or by typing it. It takes "
        "over the slider and the buttons that it has as it wakes.");
    c.Field<&UISliderInput::slider>("slider", Authored | Scripted)
        .Doc(
            "The slider, made to take whole numbers; it loses its other listeners as the component wakes, and without "
            "one nothing is taken over.");
    c.Field<&UISliderInput::moreButton>("moreButton", Authored | Scripted)
        .Doc("The button that adds `addValue`; it loses its other click listeners as the component wakes.");
    c.Field<&UISliderInput::lessButton>("lessButton", Authored | Scripted)
        .Doc("The button that takes `subValue` away; it loses its other click listeners as the component wakes.");
    c.Field<&UISliderInput::addValue>("addValue", Authored | Scripted)
        .Doc("What `moreButton` adds to the value, which is then clamped.");
    c.Field<&UISliderInput::subValue>("subValue", Authored | Scripted)
        .Doc("What `lessButton` takes away from the value, which is then clamped.");
    c.Field<&UISliderInput::funcValueChanged>("funcValueChanged", Writable)
        .Doc(
            "`funcValueChanged(value)` is called with the whole number after each change but `SetValue`; it may come "
            "several times for one change.");
    c.Property<&UISliderInput::MinValue, &UISliderInput::SetMinValue>("minValue")
        .Doc("The lowest value; setting it clamps the value again and reports it.");
    c.Property<&UISliderInput::MaxValue, &UISliderInput::SetMaxValue>("maxValue")
        .Doc(
            "The highest value; setting it clamps the value again and reports it. Where the bounds cross, a value at "
            "or above the lower gets the upper.");
    // The setter here is `ChangeValue`, which reports; the method named `SetValue` is the silent
    // one.
    c.Property<&UISliderInput::GetValue, &UISliderInput::ChangeValue>("value").Doc(
        "The whole number. Setting it clamps it between the bounds, brings the slider up to date and calls "
        "`funcValueChanged`.");
    c.Method<&UISliderInput::SetRange>("SetRange")
        .Doc("min, max",
             "Sets both bounds, clamps the value and brings the slider up to date; `funcValueChanged` hears of each of "
             "the three steps.");
    c.Method<&UISliderInput::Refresh>("Refresh").Doc(
        "Gives the slider the bounds and the value again, and calls `funcValueChanged` with the value.");
    c.Method<&UISliderInput::SetValue>("SetValue")
        .Doc("value", "Sets the value as `value` does, clamped, but without calling `funcValueChanged`.");
    c.Method<&UISliderInput::OnEndEdit>("OnEndEdit", ByName)
        .Doc("text",
             "Takes a typed whole number, a sign and spaces allowed, as the value; other text is ignored. A text "
             "field's end of editing calls it.");
}
VORPEL_REGISTER(UISliderInput);

void UISliderInput::Awake() {
    // Returning here leaves the buttons without listeners too.
    if (!slider) return Log::Error("You must set Slider refer object into script!");
    // `OnSlid` is attached further down, so a change of the slider's value that this brings about
    // does not reach `ChangeValue`.
    slider->SetWholeNumbers(true);
    RemoveListeners();
    if (slider) slider->onValueChanged->AddListener({this, &UISliderInput::OnSlid});
    if (moreButton) moreButton->onClick->AddListener({this, &UISliderInput::OnMore});
    if (lessButton) lessButton->onClick->AddListener({this, &UISliderInput::OnLess});
}

void UISliderInput::OnDestroy() {
    // The listeners are bound to this component, so they come off before it goes. Those that
    // others have added since it woke go with them.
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
    // The bounds may cross until the second step: going from 0..10 to 20..30, a value of 5 is
    // clamped with 20 and 10, which gives 20.
    SetMinValue(min);
    SetMaxValue(max);
    Refresh();
}

void UISliderInput::ChangeValue(int value) {
    // Stored before `Refresh`, which reads the field rather than taking the number.
    mValue = ClampBetween(value, mMinValue, mMaxValue);
    Refresh();
}

void UISliderInput::SetValue(int value) {
    // The earlier state is put back, not plain false, so a `SetValue` nested in another does not
    // end the outer one's silence. It is restored on an exception too.
    const ScopeExit unlock([this, wasLocked = std::exchange(mIsLock, true)] { mIsLock = wasLocked; });
    ChangeValue(value);
}

// The bounds go before the value, since a slider that still had 0..1 could cut a new value of 50
// down to 1.
void UISliderInput::Refresh() {
    // Each of these may reach a script, which may take the slider away.
    if (slider) slider->SetMinValue(static_cast<float>(mMinValue));
    if (slider) slider->SetMaxValue(static_cast<float>(mMaxValue));
    if (slider) slider->SetValue(static_cast<float>(mValue));
    // Read after the slider calls, so if one of them led to another change, the newest number is
    // reported.
    if (!mIsLock) funcValueChanged(mValue);
}

void UISliderInput::OnEndEdit(std::string_view text) {
    // The test is on the optional, not on the number, so a typed 0 counts. With bounds of 0..100,
    // a typed 250 ends as 100 in `ChangeValue`.
    if (const auto number = ReadTypedNumber(text)) OnSlid(static_cast<float>(*number));
}

} // namespace vorpel
