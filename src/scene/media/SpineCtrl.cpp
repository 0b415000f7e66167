#include "scene/media/SpineCtrl.h"

#include "engine/world/Required.h"

namespace vorpel {

void SpineCtrl::Describe(Class<SpineCtrl, Behaviour>& c) {
    c.Field<&SpineCtrl::spine>("spine", Authored | Scripted);
    c.Method<&SpineCtrl::PlayAnim>("PlayAnim");
    c.Method<&SpineCtrl::Sample>("Sample");
    c.Method<&SpineCtrl::ClearAnim>("ClearAnim");
    c.Method<&SpineCtrl::SetTimeScale>("SetTimeScale");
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
