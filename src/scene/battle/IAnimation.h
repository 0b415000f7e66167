#pragma once

#include "engine/world/Sequence.h"

namespace vorpel {

/// A unit's animation, whichever way it is played. A name that is not found is no error: its length is 0.
class IAnimation {
public:
    virtual void EnableAnimation() = 0;
    virtual void DisableAnimation() = 0;

    /// Gives the length of the clip in seconds.
    virtual float Play(const std::string& clipName, float speed) = 0;

    /// Plays the clip and waits for as long as it is.
    virtual Sequence YieldPlay(std::string clipName) = 0;

    virtual float GetLength(const std::string& clipName) const = 0;

protected:
    ~IAnimation() = default;
};

} // namespace vorpel
