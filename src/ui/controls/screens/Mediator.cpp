/*
 * Runs the opening, closing and disposal of a screen, each as a reset of both animations followed
 * by one animation and a completion. `PlayThen` hands the completion to the animation or, when
 * that cannot play, calls it directly, so the callback may run before `Open` or `Close` returns.
 */
#include "ui/controls/screens/Mediator.h"

namespace vorpel {

void Mediator::Describe(Class<Mediator, ReferGameObjects>& c) {
    c.Doc(
        "The root component of a screen: it opens, closes and disposes of it with the `MediatorOpenAnim` and "
        "`MediatorCloseAnim` below it. Each operation cancels the completion of the one before it.");
    c.Method<&Mediator::Open>("Open").Doc(
        "cb", "Shows the screen and plays its opening, then calls `cb()`; without an opening it is called at once.");
    c.Method<&Mediator::Close>("Close").Doc(
        "cb", "Plays the closing, then calls `cb()` and hides the screen; without a closing that is shown, at once.");
    c.Method<&Mediator::DisposeScreen>("Dispose").Doc(
        "cb",
        "Plays the closing, then calls `cb()` and destroys the screen at the end of the frame; without a closing that "
        "is shown, at once.");
}
VORPEL_REGISTER(Mediator);

// Either reference may stay null on a screen without that animation; `Reset` and `PlayThen` both
// allow for it.
void Mediator::Awake() {
    openAnim = gameObject().GetComponentInChildren<MediatorOpenAnim>();
    closeAnim = gameObject().GetComponentInChildren<MediatorCloseAnim>();
}

void Mediator::Open(const Callback<void()>& cb) {
    Reset();
    // Must come before `PlayThen`, which skips the animation of an object that is not active in
    // the hierarchy.
    gameObject().SetActive(true);
    PlayThen(openAnim.Get(), cb);
}

void Mediator::Close(const Callback<void()>& cb) {
    Reset();
    PlayThen(closeAnim.Get(), {this, [this, cb] {
                                   // The callback runs while the screen is still active, and the
                                   // hiding comes after it.
                                   cb();
                                   gameObject().SetActive(false);
                               }});
}

void Mediator::DisposeScreen(const Callback<void()>& cb) {
    Reset();
    PlayThen(closeAnim.Get(), {this, [this, cb] {
                                   // Called before the destruction is requested, so the callback
                                   // can still reach the screen.
                                   cb();
                                   vorpel::Destroy(&gameObject());
                               }});
}

void Mediator::Reset() {
    if (openAnim) openAnim->Stop();
    if (closeAnim) closeAnim->Stop();
}

void Mediator::PlayThen(MediatorAnim* animation, const Callback<void()>& completion) {
    // On a hidden object no sequence can run, and the completion would never come.
    if (animation && animation->gameObject().ActiveInHierarchy()) {
        animation->Play(completion);
    } else {
        completion();
    }
}

} // namespace vorpel
