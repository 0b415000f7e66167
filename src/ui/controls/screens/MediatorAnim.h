#pragma once

#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

/// The opening or closing of a screen: the tweens that its reference table lists.
class MediatorAnim : public ReferGameObjects {
public:
    static void Describe(Class<MediatorAnim, ReferGameObjects>&) {}

    virtual void Play(Callback<void()> callback) { StartSequence(YieldPlay(std::move(callback))); }
    void Stop() { StopAllSequences(); }

    /// Waits for the longest duration among the tweens. Their delays do not count.
    virtual Sequence YieldPlay(Callback<void()> callback) = 0;

protected:
    /// Gives the longest duration. Throws at an entry that is no tween.
    float RestartTweens(bool forward);
};

/// Plays forward, on game time.
class MediatorOpenAnim final : public MediatorAnim {
public:
    static void Describe(Class<MediatorOpenAnim, MediatorAnim>& c);

    Sequence YieldPlay(Callback<void()> callback) override;
};

/// Plays backward, on real time.
class MediatorCloseAnim final : public MediatorAnim {
public:
    static void Describe(Class<MediatorCloseAnim, MediatorAnim>& c);

    void Play(Callback<void()> callback) override;
    Sequence YieldPlay(Callback<void()> callback) override;

    Callback<void()> onClosePlay;
};

} // namespace vorpel
