#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Math.h"

namespace vorpel {

class Transform;

enum class TransformProperty { LocalPosition, LocalEulerAngles, LocalScale };

void Describe(Class<TransformProperty>& c);

/// The curves that move one property of one transform.
struct AnimationTrack {
    static void Describe(Class<AnimationTrack>& c);

    /// Moves the target `weight` of the way to the track's value. An axis without a curve stays as it is, or, among
    /// angles, is 0.
    void Apply(Transform& target, float time, float weight) const;

    std::string path; ///< From the object that plays the clip; empty for that object itself.
    TransformProperty property = TransformProperty::LocalPosition;
    std::shared_ptr<AnimationCurve> x;
    std::shared_ptr<AnimationCurve> y;
    std::shared_ptr<AnimationCurve> z;
};

/// A call, by name and without arguments, on the components of the object that plays the clip.
struct AnimationEvent {
    static void Describe(Class<AnimationEvent>& c);

    float time = 0;
    std::string function;
};

/// An asset that moves transforms and raises events.
class AnimationClip final : public Object {
public:
    static void Describe(Class<AnimationClip, Object>& c);

    /// Until its last key or event, or as long as it was set to be, whichever is longer.
    float Length() const;
    void SetLength(float seconds) { leastLength = seconds; }

    /// In the order of their times.
    const std::vector<AnimationEvent>& Events() const { return events; }
    void SetEvents(std::vector<AnimationEvent> newEvents);

    bool loop = false;
    std::vector<AnimationTrack> tracks;

private:
    float leastLength = 0;
    std::vector<AnimationEvent> events;
};

} // namespace vorpel
