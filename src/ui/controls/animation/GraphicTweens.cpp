#include "ui/controls/animation/GraphicTweens.h"

#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

void AlphaAnimation::Describe(Class<AlphaAnimation, TTweenAnimation>& c) {
    c.Field<&AlphaAnimation::from>("from", Authored | Scripted);
    c.Field<&AlphaAnimation::to>("to", Authored | Scripted);
}
VORPEL_REGISTER(AlphaAnimation);

void AlphaAnimation::TweenPlayIntervarl(float value) {
    if (!group) group = gameObject().GetComponentInChildren<CanvasGroup>();
    if (HasTarget(static_cast<bool>(group), "CanvasGroup")) group->SetAlpha(Mix(from, to, value));
}

void ColorAnimation::Describe(Class<ColorAnimation, TTweenAnimation>& c) {
    c.Field<&ColorAnimation::from>("from", Authored | Scripted);
    c.Field<&ColorAnimation::to>("to", Authored | Scripted);
    c.Field<&ColorAnimation::sprite>("sprite", Authored | Scripted);
    c.Method<&ColorAnimation::ClearCache>("ClearCache");
}
VORPEL_REGISTER(ColorAnimation);

void ColorAnimation::TweenPlayIntervarl(float value) {
    if (sprite.empty()) {
        const std::vector<Graphic*> found = gameObject().GetComponentsInChildren<Graphic>();
        sprite.assign(found.begin(), found.end());
    }
    if (!HasTarget(!sprite.empty(), "Graphic")) return;
    const Color color = Mix(from, to, Clamp01(value));
    for (const Ref<Graphic>& graphic : sprite) {
        if (graphic) graphic->SetColor(color);
    }
}

} // namespace vorpel
