/*
 * Forwards each command to all tweens of a group. Every operation goes through Tweens, which
 * leaves out empty entries, so the loops need no null checks of their own. Timing changes only
 * write fields and start nothing.
 */
#include "ui/controls/animation/AnimGroup.h"

namespace vorpel {

void AnimGroup::Describe(Class<AnimGroup, Behaviour>& c) {
    c.Doc("Plays a set of tweens together, forward or backward, and sets their timing all at once.");
    c.Field<&AnimGroup::anims>("anims", Authored | Scripted)
        .Doc("The tweens that the group drives; nil or destroyed entries are passed over.");
    c.Method<&AnimGroup::Play>("Play").Doc("Plays every tween forward from its start, setting its `isClock`.");
    c.Method<&AnimGroup::Revert>("Revert").Doc("Plays every tween backward from its end, clearing its `isClock`.");
    c.Method<&AnimGroup::Stop>("Stop").Defaults(0).Doc(
        "fframe", "Stops every tween at the position `fframe` seconds from its start; 0 if left out.");
    c.Method<&AnimGroup::SetDelay>("SetDelay")
        .Doc("delay", "Sets the `delay` of every tween to `delay` seconds, for its next play.");
    c.Method<&AnimGroup::SetDuration>("SetDuration")
        .Doc("duar", "Sets the `duration` of every tween to `duar` seconds, for its next play.");
}
VORPEL_REGISTER(AnimGroup);

void AnimGroup::PlayAll(bool forward) {
    for (TTweenAnimation* tween : Tweens()) {
        // Set before Play so that the tween starts in the right direction.
        tween->isClock = forward;
        tween->Play(0);
    }
}

void AnimGroup::Stop(int fframe) {
    // The position is an int, so a group can be stopped at whole seconds only.
    for (TTweenAnimation* tween : Tweens()) tween->Stop(fframe);
}

void AnimGroup::SetDelay(float delay) {
    for (TTweenAnimation* tween : Tweens()) tween->delay = delay;
}

void AnimGroup::SetDuration(float duar) {
    for (TTweenAnimation* tween : Tweens()) tween->duration = duar;
}

// Builds a new list for each call, so a change to `anims` while the tweens are being driven does
// not disturb the loop. The raw pointers are meant for use within that call, not for keeping. A
// tween listed twice appears twice and gets each command twice.
std::vector<TTweenAnimation*> AnimGroup::Tweens() const {
    std::vector<TTweenAnimation*> tweens;
    // An unset list yields no tweens, which makes every group command do nothing.
    if (!anims) return tweens;
    for (const Ref<TTweenAnimation>& tween : *anims) {
        if (tween) tweens.push_back(tween.Get());
    }
    return tweens;
}

} // namespace vorpel
