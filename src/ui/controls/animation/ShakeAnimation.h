#pragma once

#include "ui/controls/animation/TrunkAnimation.h"

namespace vorpel {

/// Makes its object jump about the place where it was when it began to play. It always goes by unscaled time.
class ShakeAnimation final : public TrunkAnimation {
public:
    static void Describe(Class<ShakeAnimation, TrunkAnimation>& c);

    void Play() override;

    /// Puts the object back.
    void Stop() override;

    float shakeRange = 0; ///< The length of a jump.
    float shakeRate = 0;  ///< The seconds between jumps.

    // These keep an axis still.
    bool lookX = false;
    bool lookY = false;

private:
    void OnUpdate(float deltaTime) override;

    float t = 0;
    std::optional<Vector3> cachePos;
};

} // namespace vorpel
