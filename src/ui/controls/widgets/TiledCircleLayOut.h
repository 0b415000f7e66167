#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Spreads its active children along an arc whenever it is enabled. The middle of the arc is its own origin.
class TiledCircleLayOut final : public Behaviour {
public:
    static void Describe(Class<TiledCircleLayOut, Behaviour>& c);

    void OnEnable() override;

    Vector2 toCenter{0, 1}; ///< The direction in which the circle's centre lies.
    float radius = 200;
    float offset = 20; ///< Twice the length of arc from one child to the next.

private:
    Vector2 FirstSide() const;
    Vector2 Spoke(float radians) const;
};

} // namespace vorpel
