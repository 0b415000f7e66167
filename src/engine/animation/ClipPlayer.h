#pragma once

#include "engine/animation/ClipPlayback.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// A component that plays clips: in each frame after the updates, so that late updates see the pose.
class ClipPlayer : public Behaviour {
public:
    static void Describe(Class<ClipPlayer, Behaviour>& c);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Animate() = 0;

    /// Plays on and then raises the events that were passed, whose receivers may well start another clip.
    void Advance(float seconds);

    ClipPlayback playback;

private:
    friend class AnimationSystem;

    std::size_t slot = 0;
};

} // namespace vorpel
