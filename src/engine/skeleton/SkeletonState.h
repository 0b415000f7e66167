#pragma once

#include "engine/object/Callback.h"
#include "engine/skeleton/Skeleton.h"

namespace vorpel {

/// One playing of an animation.
class TrackEntry final : public Record {
public:
    static void Describe(Class<TrackEntry, Record>& c);

    TrackEntry(const SkeletonAnimation& animation, bool loop)
        : name(animation.name), duration(animation.duration), loop(loop) {}

    float Duration() const { return duration; }

    /// Seconds into the animation: wrapped when it loops, else held to its ends.
    float Position() const { return position; }
    void Seek(float seconds);

    /// Moves on, or back for a negative time. True when that has taken it to its end.
    bool Advance(float seconds);

    /// At the end, and at the end of every round of a loop.
    Callback<void()> onComplete;

private:
    std::string name;
    float duration;
    bool loop;
    float position = 0;
    bool isComplete = false;
};

/// The animation state of a skeleton: the one track that moves it, and how fast.
class SkeletonState final : public Record {
public:
    static void Describe(Class<SkeletonState, Record>& c);

    explicit SkeletonState(std::shared_ptr<Skeleton> skeleton) : skeleton(std::move(skeleton)) {}

    /// Replaces what is on the track. Throws, changing nothing, for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);

    /// Returns to the setup pose at once.
    void SetEmptyAnimation();

    /// Advances the track by that time multiplied by `timeScale`, and poses the skeleton.
    void Update(float seconds);

    /// Counts the poses, so that a skeleton that stands still need not be drawn anew.
    std::uint32_t PoseVersion() const { return poseVersion; }

    float timeScale = 1;

private:
    void Apply();

    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<TrackEntry> current;
    size_t animationIndex = 0;
    float posedAt = 0;
    std::uint32_t poseVersion = 0;
};

} // namespace vorpel
