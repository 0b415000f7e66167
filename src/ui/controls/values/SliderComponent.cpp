/*
 * Runs an engine slider towards a value and writes the label for it. `SetValue` either jumps
 * through `JumpTo` or stores a target and a speed, which `Update` then works off frame by frame.
 * While `deltaLevel` is above 0, `Update` runs the bar to its upper bound and back to 0, and only
 * then to the target. `LevelUpAnim` and `LevelUpDir` set the mode, bounds and callback first and
 * then go through `SetValue`. The bar's position lives in the slider, while the label is written
 * from `_value`.
 */
#include "ui/controls/values/SliderComponent.h"

#include <charconv>

#include "engine/toolkit/controls/Slider.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/world/Required.h"
#include "ui/graphics/TImage.h"

namespace vorpel {
namespace {

/// Rounds as a reader would: by the seven digits that a float holds, and halves away from zero.
double RoundAsWritten(double number) {
    // A float of 0.145 is really 0.144999996, and a hundred times that would round to 14. Its
    // seven digits read 14.5, which rounds to 15.
    const std::string digits = fmt::format("{:.7g}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::round(number) + 0.0; // Never -0.
}

std::string ShortFormOf(float number) {
    const auto in = [number](float unit, char symbol) {
        // Scaling by ten keeps one decimal through the rounding: 12,350 becomes 123.5, then 124,
        // and is written `12.4k`.
        return fmt::format("{:.1f}{}", RoundAsWritten(number / unit * 10.0) / 10, symbol);
    };
    if (std::abs(number) >= 1'000'000) return in(1'000'000, 'm');
    if (std::abs(number) >= 10'000) return in(1'000, 'k');
    // Adding zero turns -0 into 0, so the label shows no stray minus sign.
    return fmt::format("{:.7G}", number + 0.0f);
}

} // namespace

static void Describe(Class<ProgressType>& c) {
    c.Doc("How the label of a `SliderComponent` shows its value.");
    c.Constant("Progress", ProgressType::Progress)
        .Doc("The value over the maximum, shortened with k from 10,000 and with m from a million: `12.3k/20.0k`.");
    c.Constant("Percent", ProgressType::Percent).Doc("The value as a whole percentage of the maximum: `62%`.");
}
VORPEL_REGISTER(ProgressType);

void SliderComponent::Describe(Class<SliderComponent, Behaviour>& c) {
    c.Doc(
        "A progress bar that can run to its value, through any number of level-ups. Its label shows that value at "
        "once.");
    c.Field<&SliderComponent::slider>("slider", Authored | Scripted)
        .Doc("The engine slider that the bar is; its bounds are `minValue` and `maxValue`.");
    c.Field<&SliderComponent::isTween>("isTween", Authored | Scripted)
        .Doc("A new `value` is run to over `timeGap` instead of jumped to, while the object is shown.");
    c.Field<&SliderComponent::forceSpeed>("forceSpeed", Authored | Scripted)
        .Doc(
            "`timeGap` is a speed in units a second instead of the seconds that a run takes; not while level-ups are "
            "to come.");
    c.Field<&SliderComponent::timeGap>("timeGap", Authored | Scripted)
        .Doc(
            "The seconds that a run takes, level-ups included, or its speed with `forceSpeed`; 0 or less arrives "
            "within a frame.");
    c.Field<&SliderComponent::progressText>("progressText", Authored | Scripted)
        .Doc("The label, which shows the value that was set at once, not the bar's running one.");
    c.Field<&SliderComponent::progressType>("progressType", Authored | Scripted)
        .Doc("How the label shows the value: `Progress` or `Percent`.");
    c.Field<&SliderComponent::fill>("fill", Authored | Scripted)
        .Doc("Not read by the bar: an image kept here for scripts.");
    c.Field<&SliderComponent::realValue>("realValue", Authored | Scripted)
        .Doc("The value last set through `value`, which the bar may still be running to; not read by the component.");
    c.Property(
         "minValue", [](SliderComponent& self) { return self.Bar().MinValue(); },
         [](SliderComponent& self, float bound) { self.Bar().SetMinValue(bound); })
        .Doc("The slider's lower bound; an error without `slider`.");
    c.Property(
         "maxValue", [](SliderComponent& self) { return self.Bar().MaxValue(); },
         [](SliderComponent& self, float bound) { self.Bar().SetMaxValue(bound); })
        .Doc("The slider's upper bound, which is also the length of each level that a level-up runs through.");
    c.Property<&SliderComponent::GetValue, &SliderComponent::SetValue>("value").Doc(
        "Reads what the bar shows now. Setting it runs or jumps there, as `isTween` says, and shows it on the label at "
        "once.");
    c.Method<&SliderComponent::LevelUpAnim>("LevelUpAnim")
        .Doc("value, min, max, lv, callback",
             "Sets the bounds, then runs the bar to its end and from 0 again `lv` times, calling `callback()` at each, "
             "and on to `value`.");
    c.Method<&SliderComponent::LevelUpDir>("LevelUpDir")
        .Doc("value, min, max, callback",
             "Sets the bounds and jumps to `value` without running; `callback()` is called now and at every later "
             "jump.");
}
VORPEL_REGISTER(SliderComponent);

Slider& SliderComponent::Bar() const {
    return Required(*this, slider, "slider");
}

float SliderComponent::GetValue() const {
    return Bar().GetValue();
}

void SliderComponent::SetValue(float value) {
    realValue = _value = value;
    // A hidden object gets no updates, so a run would stand still; the bar jumps there instead.
    if (isTween && gameObject().ActiveInHierarchy()) {
        speed = SpeedTo(value);
        targetValue = value;
    } else {
        JumpTo(value);
    }
    RefreshLabel();
}

void SliderComponent::LevelUpAnim(float value, float min, float max, int lv, Callback<void()> callback) {
    isTween = true;
    SetBounds(min, max);
    deltaLevel = lv;
    // Bounds and level count must be in place before `SetValue`, since the speed is worked out
    // from them. If the object is hidden, `SetValue` jumps, which drops the level-ups without
    // calling `AnimCallback`.
    AnimCallback = std::move(callback);
    SetValue(value);
}

void SliderComponent::LevelUpDir(float value, float min, float max, Callback<void()> callback) {
    // Stays off afterwards, so later values set through `SetValue` jump too and call
    // `DirCallback`, until `isTween` is set again.
    isTween = false;
    SetBounds(min, max);
    DirCallback = std::move(callback);
    SetValue(value);
}

void SliderComponent::SetBounds(float min, float max) {
    Bar().SetMaxValue(max);
    Bar().SetMinValue(min);
}

void SliderComponent::JumpTo(float value) {
    // Ends a run in progress, or the next `Update` would pull the bar away again. This comes
    // before the slider is set, so that a run started by one of its listeners is not wiped out.
    targetValue = noTarget;
    deltaLevel = 0;
    Bar().SetValue(value);
    DirCallback();
}

float SliderComponent::SpeedTo(float value) const {
    const float levels = deltaLevel > 0 ? Bar().MaxValue() * static_cast<float>(deltaLevel) : 0;
    // The whole distance, level-ups included. From 40 to 30 with a maximum of 100 and two
    // level-ups it is 200 + 30 - 40 = 190, namely 60 to fill up, one full 100 and the last 30; in
    // 0.5 seconds that makes a speed of 380. Without level-ups a lower value gives a negative
    // speed, and the bar runs backward.
    const float way = levels + value - GetValue();
    const float atOnce = std::numeric_limits<float>::max(); // Any target is reached in a frame, even one that is below.
    if (timeGap <= 0) return atOnce;
    return forceSpeed && deltaLevel <= 0 ? std::min(timeGap, atOnce) : DivideOr(way, timeGap, atOnce);
}

void SliderComponent::Update() {
    // Any negative target counts as none, not just `noTarget`.
    if (!isTween || targetValue < 0 || !slider) return;
    const float next = GetValue() + speed * Time::Delta();
    if (deltaLevel > 0) {
        RunToLevelUp(next);
    } else {
        RunToTarget(next);
    }
    RefreshLabel();
}

// Passes at most one level-up per update and drops what lies beyond the bound: with a maximum of
// 100, a `next` of 130 restarts the bar at 0, not at 30.
void SliderComponent::RunToLevelUp(float next) {
    Slider& bar = Bar();
    if (next < bar.MaxValue()) return bar.SetValue(next);
    --deltaLevel;
    // The slider is set to its end first, so that its listeners see a full bar before the empty
    // one.
    bar.SetValue(bar.MaxValue());
    bar.SetValue(0);
    // Comes last, so that the callback finds the bar at 0 and this level-up already counted off.
    AnimCallback();
}

void SliderComponent::RunToTarget(float next) {
    // Clamping in the direction of travel lands exactly on the target, which is why the plain
    // comparison below is enough to detect arrival.
    next = speed > 0 ? std::min(next, targetValue) : std::max(next, targetValue);
    // Before the slider's listeners run, since they may set a new target.
    if (next == targetValue) targetValue = noTarget;
    Bar().SetValue(next);
}

void SliderComponent::RefreshLabel() {
    if (!progressText || !slider) return;
    const float max = slider->MaxValue();
    if (progressType == ProgressType::Progress) {
        progressText->SetText(fmt::format("{}/{}", ShortFormOf(_value), ShortFormOf(max)));
    } else if (progressType == ProgressType::Percent) {
        // The share counts from 0, not from the lower bound, and is not capped: 150 of 100 shows
        // `150%`. A maximum of 0 shows `0%`.
        progressText->SetText(fmt::format("{:.0f}%", RoundAsWritten(DivideOr(_value, max, 0) * 100.0)));
    }
}

} // namespace vorpel
