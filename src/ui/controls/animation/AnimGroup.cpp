#include "ui/controls/animation/AnimGroup.h"

namespace vorpel {

void AnimGroup::Describe(Class<AnimGroup, Behaviour>& c) {
    c.Field<&AnimGroup::anims>("anims", Authored | Scripted);
    c.Method<&AnimGroup::Play>("Play");
    c.Method<&AnimGroup::Revert>("Revert");
    c.Method<&AnimGroup::Stop>("Stop").Defaults(0);
    c.Method<&AnimGroup::SetDelay>("SetDelay");
    c.Method<&AnimGroup::SetDuration>("SetDuration");
}
VORPEL_REGISTER(AnimGroup);

void AnimGroup::PlayAll(bool forward) {
    for (TTweenAnimation* tween : Tweens()) {
        tween->isClock = forward;
        tween->Play(0);
    }
}

void AnimGroup::Stop(int fframe) {
    for (TTweenAnimation* tween : Tweens()) tween->Stop(fframe);
}

void AnimGroup::SetDelay(float delay) {
    for (TTweenAnimation* tween : Tweens()) tween->delay = delay;
}

void AnimGroup::SetDuration(float duar) {
    for (TTweenAnimation* tween : Tweens()) tween->duration = duar;
}

std::vector<TTweenAnimation*> AnimGroup::Tweens() const {
    std::vector<TTweenAnimation*> tweens;
    if (!anims) return tweens;
    for (const Ref<TTweenAnimation>& tween : *anims) {
        if (tween) tweens.push_back(tween.Get());
    }
    return tweens;
}

} // namespace vorpel
