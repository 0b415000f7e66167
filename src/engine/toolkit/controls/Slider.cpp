/*
 * Keeps a value between two bounds and shows it through the anchors of a fill and a handle. A
 * pointer is turned into a fraction along the track and goes on as a normalized value. `Set`
 * clamps and rounds a value, stores it, shows it and, if asked, notifies. `ShowValue` places fill
 * and handle and does nothing before the slider has woken, so enabling calls it again for whatever
 * was set until then.
 */
#include "engine/toolkit/controls/Slider.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {
namespace {

/// Anchors the rectangle between two fractions of its parent along one axis, and to both edges across it.
void AnchorBetween(RectTransform& rect, int along, float from, float to) {
    // `along` is 0 for x and 1 for y. Along x from 0 to 0.3 the anchors become (0, 0) and (0.3,
    // 1). Both axes are written each time, so nothing is left of an earlier direction.
    Vector2 min(0);
    Vector2 max(1);
    min[along] = from;
    max[along] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

} // namespace

void Describe(Class<SliderDirection>& c) {
    c.Doc("Which way a `Slider` grows from its minimum to its maximum.");
    c.Constant("LeftToRight", SliderDirection::LeftToRight).Doc("The minimum at the left; the default.");
    c.Constant("RightToLeft", SliderDirection::RightToLeft)
        .Doc("The minimum at the right; the fill runs from the right edge.");
    c.Constant("BottomToTop", SliderDirection::BottomToTop).Doc("The minimum at the bottom.");
    c.Constant("TopToBottom", SliderDirection::TopToBottom)
        .Doc("The minimum at the top; the fill runs from the top edge.");
}
VORPEL_REGISTER_TOOLKIT(SliderDirection);

void Slider::Describe(Class<Slider, Selectable>& c) {
    c.Doc(
        "A value between two bounds, shown by a fill and a handle, that the player drags or presses along its track.");
    // Templates write the bare fields, in any order; enabling puts them together.
    c.Field<&Slider::minValue>("minValue", Authored).Doc("The lower bound the template gives; 0 by default.");
    c.Field<&Slider::maxValue>("maxValue", Authored).Doc("The upper bound the template gives; 1 by default.");
    c.Field<&Slider::wholeNumbers>("wholeNumbers", Authored)
        .Doc("True in the template rounds the value to whole numbers.");
    c.Field<&Slider::value>("value", Authored)
        .Doc("The value the template gives, clamped to the bounds as the slider is enabled, without notifying.");
    c.Property<&Slider::MinValue, &Slider::SetMinValue>("minValue")
        .Doc("The lower bound; changing it clamps the value again, which notifies if the value moved.");
    c.Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
        .Doc("The upper bound; where the bounds cross, the lower one wins.");
    c.Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Doc("True rounds every value to the nearest whole number, halves to even.");
    c.Property<&Slider::GetValue, &Slider::SetValue>("value").Doc(
        "The value, clamped to the bounds; a write that changes it moves fill and handle and raises `onValueChanged`.");
    c.Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Doc("The value as 0 to 1 between the bounds; writing it sets `value` and so notifies.");
    c.Property<&Slider::FillRect, &Slider::SetFillRect>("fillRect", Authored | Scripted)
        .Doc("Stretched from the start of its parent to the value; a filled image on it is filled that far instead.");
    c.Property<&Slider::HandleRect, &Slider::SetHandleRect>("handleRect", Authored | Scripted)
        .Doc("Anchored at the value across its parent, which is then the track that pointers are measured on.");
    c.Property<&Slider::Direction, &Slider::SetDirection>("direction", Authored | Scripted)
        .Doc("Which way it grows, a `SliderDirection`; left to right by default.");
    UIEvent::DescribeMember<&Slider::onValueChanged>(
        c, "onValueChanged", "Raised when `value` changes, by the player or a script; listeners get the new value.");
    c.Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Doc("value", "Sets the value, clamped and rounded as ever, and shows it without raising `onValueChanged`.");
    c.Method<&Slider::OnDrag>("OnDrag").Doc(
        "event", "Moves the value to where `event.position` lies along the track, as a drag does.");
}
VORPEL_REGISTER_TOOLKIT(Slider);

// The new rectangle is placed at once, and null is allowed. A rectangle that is replaced keeps the
// anchors it had last.
void Slider::SetFillRect(Ref<RectTransform> rect) {
    fillRect = std::move(rect);
    ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    handleRect = std::move(rect);
    ShowValue();
}

void Slider::SetDirection(SliderDirection newDirection) {
    direction = newDirection;
    ShowValue();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the authored value within the authored bounds, which may have been written in any
    // order.
    Set(value, false);
    // Needed besides `Set`, which returns without showing anything when the value already fits.
    ShowValue();
}

void Slider::OnValidate() {
    Selectable::OnValidate();
    // Bounds or value may have changed without a setter, so both steps of enabling are done again,
    // also without notifying.
    Set(value, false);
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!TakesInput()) return;
    Selectable::OnPointerDown(event);
    const Camera* camera = event.pressEventCamera.Get();
    // A grip left from an earlier press would shift the value of this one.
    grip = {};
    if (handleRect && RectContainsScreenPoint(*handleRect, event.position, camera)) {
        // A press on the handle does not move the value. It only notes where the handle was
        // gripped, so that the handle does not jump to centre itself on the pointer when the drag
        // begins.
        grip = ScreenPointToLocalPoint(*handleRect, event.position, camera).value_or(Vector2(0));
    } else {
        // A press beside the handle moves the value there at once, with no grip to take off.
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (!TakesInput()) return;
    const auto point = ScreenPointToLocalPoint(Track(), event.position, event.pressEventCamera.Get());
    if (!point) return;
    const Rect& track = Track().GetRect();
    const int along = AxisIndex();
    // On a track from -100 to 100, a pointer at 54 with a grip of 4 counts as 50, which is a
    // fraction of 0.75. Reversed, the value gets 0.25.
    const float fraction = InverseLerp(track.Min()[along], track.Max()[along], (*point - grip)[along]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::Set(float input, bool sendCallback) {
    float held = Clamp(input, minValue, maxValue);
    // Halves go to the even number in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers) held = std::nearbyint(held);
    // An unchanged value raises no event, which also ends the round when a listener writes the
    // same value back. NaN passes through the clamp unequal to everything, so it is turned away by
    // its own test and the old value stays.
    if (held == value || std::isnan(held)) return;
    // Stored and shown before the event, so listeners that read the slider find the new state.
    value = held;
    ShowValue();
    if (sendCallback) onValueChanged->Invoke(held);
}

// The result indexes a `Vector2`: 0 for x, 1 for y.
int Slider::AxisIndex() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

// True where the minimum lies at the end with the greater coordinate, right or top, so that
// fractions have to be turned round.
bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The parent of the handle is the track, or that of the fill if there is no handle. If the one
// chosen has no parent with a rectangle, the slider's own rectangle serves, so there is always
// something to measure on.
const RectTransform& Slider::Track() const {
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const RectTransform* track = moving && moving->Parent() ? moving->Parent()->AsRect() : nullptr;
    return track ? *track : rectTransform();
}

void Slider::ShowValue() {
    if (!HasWoken()) return;
    // The place of the value counted from the left or bottom: a normalized 0.3 gives 0.7 when
    // reversed.
    const float mark = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fillRect) {
        auto* image = fillRect->gameObject().GetComponent<UIImage>();
        if (image && image->GetImageType() == ImageType::Filled) {
            // A filled image takes the plain fraction and is stretched over its whole parent,
            // since it cuts itself off. Narrowing the rectangle as well would apply the value
            // twice.
            image->SetFillAmount(NormalizedValue());
            AnchorBetween(*fillRect, AxisIndex(), 0, 1);
        } else {
            // The fill runs from the end where the minimum lies: at a normalized 0.3 it covers 0
            // to 0.3, or 0.7 to 1 when reversed.
            AnchorBetween(*fillRect, AxisIndex(), IsReversed() ? mark : 0, IsReversed() ? 1 : mark);
        }
    }
    // With both anchors at the same point the handle follows the value without being stretched
    // along the track.
    if (handleRect) AnchorBetween(*handleRect, AxisIndex(), mark, mark);
}

} // namespace vorpel
