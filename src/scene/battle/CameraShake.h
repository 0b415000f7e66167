#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// Swings its object along a direction, by a curve, about the place where it was at the start step.
class CameraShake final : public Behaviour {
public:
    static void Describe(Class<CameraShake, Behaviour>& c);

    /// A shake that is under way begins again.
    void Shake();

    void Start() override;
    void OnDisable() override;

    float useTime = 1;
    float distance = 1;
    Vector3 direction = axis::forward;
    std::shared_ptr<AnimationCurve> curve; ///< The share of `distance`, over the share of `useTime`.

private:
    Sequence Run();
    bool KnowsOrigin() const { return isPastStart || isShaking; }

    Vector3 originPos;
    bool isPastStart = false;
    bool isShaking = false;
};

} // namespace vorpel
