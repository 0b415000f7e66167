#include "ui/controls/screens/Mediator.h"

namespace vorpel {

void Mediator::Describe(Class<Mediator, ReferGameObjects>& c) {
    c.Method<&Mediator::Open>("Open");
    c.Method<&Mediator::Close>("Close");
    c.Method<&Mediator::DisposeScreen>("Dispose");
}
VORPEL_REGISTER(Mediator);

void Mediator::Awake() {
    openAnim = gameObject().GetComponentInChildren<MediatorOpenAnim>();
    closeAnim = gameObject().GetComponentInChildren<MediatorCloseAnim>();
}

void Mediator::Open(const Callback<void()>& cb) {
    Reset();
    gameObject().SetActive(true);
    PlayThen(openAnim.Get(), cb);
}

void Mediator::Close(const Callback<void()>& cb) {
    Reset();
    PlayThen(closeAnim.Get(), {this, [this, cb] {
                                   cb();
                                   gameObject().SetActive(false);
                               }});
}

void Mediator::DisposeScreen(const Callback<void()>& cb) {
    Reset();
    PlayThen(closeAnim.Get(), {this, [this, cb] {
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
