#include "ui/controls/values/TSlider.h"

namespace vorpel {

void TSlider::Describe(Class<TSlider, Slider>& c) {
    c.Field<&TSlider::follow>("follow", Authored | Scripted);
    c.Field<&TSlider::mask>("mask", Authored | Scripted);
}
VORPEL_REGISTER(TSlider);
VORPEL_REGISTER(TSliderMask);

void TSlider::LateUpdate() {
    if (!follow) return;
    const float width = mask ? rectTransform().GetRect().width : 0;
    follow->SetAnchoredPosition({width * NormalizedValue(), follow->AnchoredPosition().y});
}

void TSlider::OnDestroy() {
    Slider::OnDestroy();
    onValueChanged->RemoveAllListeners();
}

void TSliderMask::Set(float input, bool) {
    if (!mask) return;
    const float hidden = (1 - DivideOr(input, MaxValue(), 0)) * mask->GetRect().width;
    mask->SetAnchoredPosition({-hidden, 0});
    // The content lies below the mask, and moves back as far in order to stay where it is.
    if (follow) follow->SetAnchoredPosition({hidden, 0});
}

} // namespace vorpel
