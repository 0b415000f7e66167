/*
 * Two sliders that show their value by moving rectangles. `TSlider` leaves the value to the
 * engine's slider and places its marker from it at each late update. `TSliderMask` moves its
 * rectangles in `Set` instead, as a value arrives, and has an empty `LateUpdate` so that the
 * marker's placement does not override them.
 */
#include "ui/controls/values/TSlider.h"

namespace vorpel {

void TSlider::Describe(Class<TSlider, Slider>& c) {
    c.Doc("The framework's slider, which moves the marker `follow` along its width while it has a `mask`.");
    c.Field<&TSlider::follow>("follow", Authored | Scripted)
        .Doc(
            "The marker, placed along the slider's width by the value at each late update; without a `mask` it stays "
            "at the start.");
    c.Field<&TSlider::mask>("mask", Authored | Scripted)
        .Doc("With one, the marker moves; on a `TSliderMask`, the mask that slides over `follow` to show the value.");
}
VORPEL_REGISTER(TSlider);

void TSliderMask::Describe(Class<TSliderMask, TSlider>& c) {
    c.Doc(
        "A slider that shows a value by sliding its `mask` over `follow`, which stays where it is on the screen. It "
        "neither keeps that value nor reports it.");
}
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
    // The part of the width to cover: 30 of 100 on a mask 200 wide gives 140, so the mask moves to
    // -140 and `follow` to 140.
    const float hidden = (1 - DivideOr(input, MaxValue(), 0)) * mask->GetRect().width;
    mask->SetAnchoredPosition({-hidden, 0});
    // The content lies below the mask, and moves back as far in order to stay where it is.
    if (follow) follow->SetAnchoredPosition({hidden, 0});
}

} // namespace vorpel
