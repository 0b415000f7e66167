#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

class AnimationCurve;
class TButton;

/// Swells an object while a pointer presses it, unless the `TButton` beside it is locked.
class ButtonScale final : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    static void Describe(Class<ButtonScale, Behaviour>& c);

    void Awake() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override { OnPointerUp(event); }

    // At rest and pressed, as multiples of the scale that its own object wakes with.
    Vector3 from{1};
    Vector3 to{1.1f};

    std::string curveName; ///< The curve of the release, in `CurveManager`.
    float headTime = 0.1f; ///< How long the press takes.
    float tailTime = 0.1f; ///< How long the release takes.

    Ref<GameObject> target;        ///< By default its own object.
    bool exculdeTimeScale = false; ///< Goes by real time.

private:
    void Rest();
    void ScaleTo(const Vector3& factor, float duration, std::shared_ptr<const AnimationCurve> curve);
    Sequence Animate(Vector3 end, float duration, std::shared_ptr<const AnimationCurve> curve);
    double Now() const { return exculdeTimeScale ? Time::Real() : Time::Exact(); }

    Vector3 ownScale{1};
    Ref<TButton> btn;
    SequenceHandle currentAnim;
};

} // namespace vorpel
