/*
 * Restarts a screen's tweens in one direction and calls back once the longest has had its time.
 * `Play` starts `YieldPlay` as a sequence; that restarts the tweens through `RestartTweens`, waits
 * and then calls back. `Stop` ends the wait and with it the callback, but does not touch the
 * tweens.
 */
#include "ui/controls/screens/MediatorAnim.h"

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

void MediatorOpenAnim::Describe(Class<MediatorOpenAnim, MediatorAnim>& c) {
    c.Doc(
        "The opening of a screen: plays the tweens that its `monos` list forward, on game time, and is done when the "
        "longest `duration` has passed; delays do not count.");
}
VORPEL_REGISTER(MediatorOpenAnim);

void MediatorCloseAnim::Describe(Class<MediatorCloseAnim, MediatorAnim>& c) {
    c.Doc(
        "The closing of a screen: plays the tweens that its `monos` list backward, on real time, and is done when the "
        "longest `duration` has passed; delays do not count.");
}
VORPEL_REGISTER(MediatorCloseAnim);

float MediatorAnim::RestartTweens(bool forward) {
    float longest = 0;
    for (int i = 0; i < Length(); ++i) {
        const Ref<Object> entry = (*monos)[i];
        if (!entry) continue;
        auto* tween = entry.As<TTweenAnimation>();
        if (!tween) throw Error("{} on \"{}\" lists a {}, which is no tween", Type().name, Name(), entry->Type().name);
        tween->Stop();
        tween->isClock = forward;
        tween->Play();
        // Tweens of 0.3 and 0.5 seconds give 0.5, even if the first has a delay of 0.4 and so ends
        // at 0.7.
        longest = std::max(longest, tween->duration);
    }
    return longest;
}

Sequence MediatorOpenAnim::YieldPlay(Callback<void()> callback) {
    const float longest = RestartTweens(true);
    co_await Seconds{longest};
    callback();
}

void MediatorCloseAnim::Play(Callback<void()> callback) {
    // Called before any tween restarts, so it still finds the screen as it was.
    onClosePlay();
    MediatorAnim::Play(std::move(callback));
}

Sequence MediatorCloseAnim::YieldPlay(Callback<void()> callback) {
    const float longest = RestartTweens(false);
    co_await RealSeconds{longest};
    callback();
}

} // namespace vorpel
