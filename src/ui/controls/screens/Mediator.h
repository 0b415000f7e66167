#pragma once

#include "ui/controls/screens/MediatorAnim.h"

namespace vorpel {

/// The root component of a screen. Each operation cancels the completion of the one before it.
class Mediator final : public ReferGameObjects {
public:
    static void Describe(Class<Mediator, ReferGameObjects>& c);

    void Open(const Callback<void()>& cb);

    // `cb` runs before the screen is hidden or destroyed.
    void Close(const Callback<void()>& cb);
    void DisposeScreen(const Callback<void()>& cb);

    void Reset();

    void Awake() override;

private:
    static void PlayThen(MediatorAnim* animation, const Callback<void()>& completion);

    Ref<MediatorOpenAnim> openAnim;
    Ref<MediatorCloseAnim> closeAnim;
};

} // namespace vorpel
