#pragma once

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

class CanvasGroup;
class Graphic;

/// Fades the first canvas group on its object or below it.
class AlphaAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<AlphaAnimation, TTweenAnimation>& c);

    float from = 1;
    float to = 0;

private:
    void TweenPlayIntervarl(float value) override;

    Ref<CanvasGroup> group;
};

/// Colours every graphic on its object and below it.
class ColorAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<ColorAnimation, TTweenAnimation>& c);

    /// The graphics are looked for again.
    void ClearCache() { sprite.clear(); }

    Color from = Color::white;
    Color to = Color::white;
    std::vector<Ref<Graphic>> sprite;

private:
    void TweenPlayIntervarl(float value) override;
};

} // namespace vorpel
