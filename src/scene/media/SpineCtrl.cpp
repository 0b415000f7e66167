#include "scene/media/SpineCtrl.h"

#include "engine/world/Required.h"

namespace vorpel {

void SpineCtrl::Describe(Class<SpineCtrl, Behaviour>& c) {
    c.Doc("Lets scripts play, freeze and clear the animation of a skeleton graphic.");
    c.Field<&SpineCtrl::spine>("spine", Authored | Scripted)
        .Doc("The skeleton graphic driven; a call without one is an error.");
    c.Method<&SpineCtrl::PlayAnim>("PlayAnim")
        .Doc("animation, loop",
             "Plays the animation from its start, looping if `loop`, at the state's pace of 1, and gives its playing; "
             "an unknown name is an error.");
    c.Method<&SpineCtrl::Sample>("Sample").Doc("animation, t",
                                               "Freezes the skeleton `t` of the way through the animation, from 0 at "
                                               "its start to 1 at its end, until the next `PlayAnim`.");
    c.Method<&SpineCtrl::ClearAnim>("ClearAnim")
        .Doc("Stops the animation and returns the skeleton to its setup pose at once.");
    c.Method<&SpineCtrl::SetTimeScale>("SetTimeScale")
        .Doc("scale",
             "Sets the graphic's own factor on the pace, which `PlayAnim` and `Sample` leave alone; 0 holds the pose.");
}
VORPEL_REGISTER(SpineCtrl);

SkeletonGraphic& SpineCtrl::Driven() const {
    return Required(*this, spine, "spine");
}

std::shared_ptr<TrackEntry> SpineCtrl::PlayAnim(std::string_view animation, bool loop) {
    const auto state = Driven().State();
    auto entry = state->SetAnimation(animation, loop);
    state->timeScale = 1;
    return entry;
}

void SpineCtrl::Sample(std::string_view animation, float t) {
    // By way of playing, because the state does not advance while an earlier sample has it frozen.
    const float duration = PlayAnim(animation, false)->Duration();
    const auto state = Driven().State();
    state->Update(duration * t);
    state->timeScale = 0;
}

void SpineCtrl::ClearAnim() {
    Driven().State()->SetEmptyAnimation();
}

void SpineCtrl::SetTimeScale(float scale) {
    Driven().timeScale = scale;
}

} // namespace vorpel
