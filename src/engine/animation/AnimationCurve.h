#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace vorpel {

/// A point of a curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe {
    static void Describe(Class<Keyframe>& c);

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time: cubic Hermite pieces between keys. Components hold one through a `std::shared_ptr`.
class AnimationCurve final : public Record {
public:
    static void Describe(Class<AnimationCurve, Record>& c);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static std::shared_ptr<AnimationCurve> Of(std::vector<Keyframe> keys);
    static std::shared_ptr<AnimationCurve> Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// Level at both ends.
    static std::shared_ptr<AnimationCurve> EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// Outside its keys the curve holds its end values exactly. Without keys it is 0.
    float Evaluate(float time) const;

    /// In the order of their times.
    const std::vector<Keyframe>& Keys() const { return keys; }

    /// Throws, changing nothing, for a time or value that is not finite.
    void SetKeys(std::vector<Keyframe> newKeys);
    void AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys;
};

} // namespace vorpel
