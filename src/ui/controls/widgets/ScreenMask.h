#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {

class ShaderAnimation;
class TButton;

/// Covers the screen but for a round hole, whose radius the `ShaderAnimation` on its object drives.
class ScreenMask final : public UIImage, public IPointerDownHandler, public IPointerClickHandler {
public:
    static void Describe(Class<ScreenMask, UIImage>& c);

    /// A spotlight that narrows to `width` reference units, or to the last width unless that is above 0. A press of
    /// `maskBtn` hides the mask and runs `finish`.
    void Show(const Vector3& worldPos, float width, bool clearColor, Callback<void()> finish);

    /// Closes the hole at the screen's centre, or opens it. Later spotlights run in the same direction.
    void ShowEffect(bool isShow, Callback<void()> finish);

    // It always draws with its own material.
    Ref<Material> GetMaterial() override { return mat; }
    void SetMaterial(Ref<Material>) override {}

    void Awake() override;
    void OnPointerClick(PointerEventData&) override { onClick(); }

    /// Taken, so that it does not reach the objects above.
    void OnPointerDown(PointerEventData&) override {}

    Ref<TButton> maskBtn; ///< It is moved into the spotlight.
    bool isClock = true;
    float perfectWidth = 100; ///< In reference units; from the moment that it wakes, in pixels.
    Callback<void()> onClick;

private:
    void OnButtonPressed();
    void PlaceHole(Vector2 screenPoint);
    Sequence AnimateHole(float from, float to);
    Sequence RunEffect();
    void Restart(Sequence sequence);

    Ref<Material> mat;
    Ref<ShaderAnimation> shaderAnimation;
    Callback<void()> finishAction;
    Color normalColor;
    float asp = 1; ///< Pixels to a reference unit.
    SequenceHandle running;
};

} // namespace vorpel
