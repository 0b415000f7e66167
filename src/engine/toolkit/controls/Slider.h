#pragma once

#include "engine/toolkit/canvas/Selectable.h"
#include "engine/toolkit/events/Event.h"

namespace vorpel {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two bounds, shown by a fill and a handle, that the player can drag.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(Class<Slider, Selectable>& c);

    float GetValue() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }

    /// From 0 to 1 between the bounds.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetMinValue(float bound) { ChangeRule(minValue, bound); }
    void SetMaxValue(float bound) { ChangeRule(maxValue, bound); }
    void SetWholeNumbers(bool whole) { ChangeRule(wholeNumbers, whole); }

    /// Stretched from the start of its parent to the value. A filled image is filled that far instead.
    const Ref<RectTransform>& FillRect() const { return fillRect; }
    void SetFillRect(Ref<RectTransform> rect);

    /// Moved across its parent.
    const Ref<RectTransform>& HandleRect() const { return handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection newDirection);

    void OnEnable() override;
    void OnValidate() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

    const SharedEvent<float> onValueChanged;

protected:
    /// Every write of the value comes through here. It clamps, and notifies only of a change.
    virtual void Set(float input, bool sendCallback);

private:
    template <class T>
    void ChangeRule(T& rule, T newRule) {
        if (std::exchange(rule, newRule) == newRule) return;
        Set(value, true);
        ShowValue();
    }

    int AxisIndex() const;
    bool IsReversed() const;
    const RectTransform& Track() const;
    void ShowValue();

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Vector2 grip; ///< Where the handle was taken hold of, from its pivot.
};

} // namespace vorpel
