#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Keeps the signs of its object's world scale those of `targetScale`, however its parents are mirrored.
class ForceScale final : public Behaviour {
public:
    static void Describe(Class<ForceScale, Behaviour>& c);

    void LateUpdate() override;

    Vector3 targetScale{1};
    Vector3 ols; ///< The world scale as it was left last.
};

} // namespace vorpel
