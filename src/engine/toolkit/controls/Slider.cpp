#include "engine/toolkit/controls/Slider.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {
namespace {

/// Anchors the rectangle between two fractions of its parent along one axis, and to both edges across it.
void AnchorBetween(RectTransform& rect, int along, float from, float to) {
    Vector2 min(0);
    Vector2 max(1);
    min[along] = from;
    max[along] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

} // namespace

void Describe(Class<SliderDirection>& c) {
    c.Constant("LeftToRight", SliderDirection::LeftToRight);
    c.Constant("RightToLeft", SliderDirection::RightToLeft);
    c.Constant("BottomToTop", SliderDirection::BottomToTop);
    c.Constant("TopToBottom", SliderDirection::TopToBottom);
}
VORPEL_REGISTER_TOOLKIT(SliderDirection);

void Slider::Describe(Class<Slider, Selectable>& c) {
    // Templates write the bare fields, in any order; enabling puts them together.
    c.Field<&Slider::minValue>("minValue", Authored);
    c.Field<&Slider::maxValue>("maxValue", Authored);
    c.Field<&Slider::wholeNumbers>("wholeNumbers", Authored);
    c.Field<&Slider::value>("value", Authored);
    c.Property<&Slider::MinValue, &Slider::SetMinValue>("minValue");
    c.Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue");
    c.Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers");
    c.Property<&Slider::GetValue, &Slider::SetValue>("value");
    c.Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue");
    c.Property<&Slider::FillRect, &Slider::SetFillRect>("fillRect", Authored | Scripted);
    c.Property<&Slider::HandleRect, &Slider::SetHandleRect>("handleRect", Authored | Scripted);
    c.Property<&Slider::Direction, &Slider::SetDirection>("direction", Authored | Scripted);
    UIEvent::DescribeMember<&Slider::onValueChanged>(c, "onValueChanged");
    c.Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify");
    c.Method<&Slider::OnDrag>("OnDrag");
}
VORPEL_REGISTER_TOOLKIT(Slider);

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
    Set(value, false);
    ShowValue();
}

void Slider::OnValidate() {
    Selectable::OnValidate();
    Set(value, false);
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!TakesInput()) return;
    Selectable::OnPointerDown(event);
    const Camera* camera = event.pressEventCamera.Get();
    grip = {};
    if (handleRect && RectContainsScreenPoint(*handleRect, event.position, camera)) {
        grip = ScreenPointToLocalPoint(*handleRect, event.position, camera).value_or(Vector2(0));
    } else {
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (!TakesInput()) return;
    const auto point = ScreenPointToLocalPoint(Track(), event.position, event.pressEventCamera.Get());
    if (!point) return;
    const Rect& track = Track().GetRect();
    const int along = AxisIndex();
    const float fraction = InverseLerp(track.Min()[along], track.Max()[along], (*point - grip)[along]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::Set(float input, bool sendCallback) {
    float held = Clamp(input, minValue, maxValue);
    if (wholeNumbers) held = std::nearbyint(held);
    if (held == value || std::isnan(held)) return;
    value = held;
    ShowValue();
    if (sendCallback) onValueChanged->Invoke(held);
}

int Slider::AxisIndex() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

const RectTransform& Slider::Track() const {
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const RectTransform* track = moving && moving->Parent() ? moving->Parent()->AsRect() : nullptr;
    return track ? *track : rectTransform();
}

void Slider::ShowValue() {
    if (!HasWoken()) return;
    const float mark = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fillRect) {
        auto* image = fillRect->gameObject().GetComponent<UIImage>();
        if (image && image->GetImageType() == ImageType::Filled) {
            image->SetFillAmount(NormalizedValue());
            AnchorBetween(*fillRect, AxisIndex(), 0, 1);
        } else {
            AnchorBetween(*fillRect, AxisIndex(), IsReversed() ? mark : 0, IsReversed() ? 1 : mark);
        }
    }
    if (handleRect) AnchorBetween(*handleRect, AxisIndex(), mark, mark);
}

} // namespace vorpel
