/*
 * Applies a tween's value to UI objects, as one alpha for a canvas group or one colour for a list
 * of graphics. Both look for their targets at the first step that lacks them and keep what they
 * find, so later steps need no search.
 */
#include "ui/controls/animation/GraphicTweens.h"

#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

void AlphaAnimation::Describe(Class<AlphaAnimation, TTweenAnimation>& c) {
    c.Doc("Fades the first canvas group on its object or below it, from `from` to `to`.");
    c.Field<&AlphaAnimation::from>("from", Authored | Scripted)
        .Doc("The group's alpha (0 to 1) at the start of the tween.");
    c.Field<&AlphaAnimation::to>("to", Authored | Scripted).Doc("The group's alpha (0 to 1) at the end of the tween.");
}
VORPEL_REGISTER(AlphaAnimation);

void AlphaAnimation::TweenPlayIntervarl(float value) {
    // Searches only while no group is held. Below, the curve's value goes into `Mix` as it is,
    // without the clamp that colours get.
    if (!group) group = gameObject().GetComponentInChildren<CanvasGroup>();
    if (HasTarget(static_cast<bool>(group), "CanvasGroup")) group->SetAlpha(Mix(from, to, value));
}

void ColorAnimation::Describe(Class<ColorAnimation, TTweenAnimation>& c) {
    c.Doc("Colours every graphic in `sprite` from `from` to `to`; the curve's value is held to 0 to 1.");
    c.Field<&ColorAnimation::from>("from", Authored | Scripted).Doc("The colour at the start of the tween.");
    c.Field<&ColorAnimation::to>("to", Authored | Scripted).Doc("The colour at the end of the tween.");
    c.Field<&ColorAnimation::sprite>("sprite", Authored | Scripted)
        .Doc(
            "The graphics that are coloured; when empty, every graphic on the object and below it is found at the next "
            "step.");
    c.Method<&ColorAnimation::ClearCache>("ClearCache")
        .Doc(
            "Empties `sprite`, so that the graphics on the object and below it are looked for again at the next step.");
}
VORPEL_REGISTER(ColorAnimation);

void ColorAnimation::TweenPlayIntervarl(float value) {
    // Graphics added under the object later stay uncoloured until `ClearCache` empties the list.
    // While none is found, the search is repeated at each step.
    if (sprite.empty()) {
        const std::vector<Graphic*> found = gameObject().GetComponentsInChildren<Graphic>();
        sprite.assign(found.begin(), found.end());
    }
    if (!HasTarget(!sprite.empty(), "Graphic")) return;
    // A curve value of 1.2 counts as 1, so a curve that overshoots stops at `to`.
    const Color color = Mix(from, to, Clamp01(value));
    for (const Ref<Graphic>& graphic : sprite) {
        if (graphic) graphic->SetColor(color);
    }
}

} // namespace vorpel
