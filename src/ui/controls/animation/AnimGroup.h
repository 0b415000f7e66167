/*
 * Drives several tweens as one: `Play` and `Revert` share `PlayAll` and differ only in the
 * direction passed, so a change there reaches both.
 */
#pragma once

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

/// Plays a set of tweens together.
class AnimGroup final : public Behaviour {
public:
    static void Describe(Class<AnimGroup, Behaviour>& c);

    void Play() { PlayAll(true); }
    void Revert() { PlayAll(false); }
    void Stop(int fframe);
    void SetDelay(float delay);
    void SetDuration(float duar);

    std::optional<std::vector<Ref<TTweenAnimation>>> anims;

private:
    void PlayAll(bool forward);
    std::vector<TTweenAnimation*> Tweens() const;
};

} // namespace vorpel
