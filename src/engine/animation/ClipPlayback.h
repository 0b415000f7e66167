#pragma once

#include "engine/animation/AnimationClip.h"

namespace vorpel {

/// One playing of a clip on an object and those below it. Without a clip it is over from the start.
class ClipPlayback {
public:
    ClipPlayback() = default;

    /// For `fadeSeconds` the transforms are on their way from where they stand to where the clip has them.
    ClipPlayback(Ref<AnimationClip> clip, Transform& root, float fadeSeconds = 0);

    /// Moves the transforms, and gives the functions of the events that were passed. A step longer than the clip
    /// passes each event once, and one backwards passes none.
    std::vector<std::string> Advance(float seconds);

    /// Whether that many lengths of the clip have been played.
    bool HasPlayed(float lengths) const;
    bool IsOver() const { return !clip || (!clip->loop && !isFresh && HasPlayed(1)); }

private:
    std::vector<std::string> EventsPassed(double from, double to) const;
    float NextWeight(float seconds);

    Ref<AnimationClip> clip;
    std::vector<Ref<Transform>> targets; ///< Of each track.
    double length = 0;
    double played = 0;
    float fadeLeft = 0;
    bool isFresh = true;
};

} // namespace vorpel
