#pragma once

#include "engine/toolkit/controls/Slider.h"

namespace vorpel {

/// The framework's slider. It moves a marker along its width.
class TSlider : public Slider {
public:
    static void Describe(Class<TSlider, Slider>& c);

    /// Unlike other controls, it does not take the graphic on its own object to show its state.
    void Awake() override {}
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<RectTransform> follow; ///< The marker. It stays at the start unless there is a mask.
    Ref<RectTransform> mask;
};

/// A slider that shows a value by sliding its mask over `follow`. It neither keeps that value nor reports it.
class TSliderMask final : public TSlider {
public:
    static void Describe(Class<TSliderMask, TSlider>& c);

    void LateUpdate() override {}

private:
    void Set(float input, bool sendCallback) override;
};

} // namespace vorpel
