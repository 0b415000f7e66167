#pragma once

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

/// Drives a plain number, which scripts read.
class ValueAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<ValueAnimation, TTweenAnimation>& c);

    float from = 0;
    float to = 0;
    float cur = 0;

private:
    void TweenPlayIntervarl(float value) override { cur = std::lerp(from, to, Clamp01(value)); }
};

} // namespace vorpel
