/*
 * Evaluates curves through keys that are kept sorted by time. Every change of the keys goes
 * through `SetKeys`, which checks and sorts them, and `Evaluate` relies on that order to find the
 * two keys around a time by binary search. `Between` then computes the piece that joins them.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/object/Class.h"

namespace vorpel {
namespace {

// Needs `from.time <= time < to.time`, which `Evaluate` ensures; the span is therefore above 0 and
// the division is sound.
float Between(const Keyframe& from, const Keyframe& to, float time) {
    // A step holds the earlier value right up to the next key. One slope that is not finite, on
    // either side of the piece, is enough.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    // Goes smoothly from 0 to 1 and is level at both ends; this is the whole curve when both
    // slopes are 0.
    const float rise = t * t * (3 - 2 * t);
    // Adds the slopes and vanishes at both keys, so the key values are met. From (0, 0) to (2, 4)
    // with slopes of 2, time 0.5 gives t = 0.25: the rise contributes 0.625 and the bend 0.1875 *
    // 2 = 0.375, together 1, which lies on the straight line.
    const float bend = t * rest * (rest * from.outTangent - t * to.inTangent);
    return LerpUnclamped(from.value, to.value, rise) + bend * span;
}

} // namespace

void Keyframe::Describe(Class<Keyframe>& c) {
    c.Doc("A point of a curve, with the slopes at which the curve arrives and leaves; an infinite slope makes a step.");
    c.Constructor<float, float, float, float>().Defaults(0, 0).Doc(
        "time, value, inTangent, outTangent",
        "The key at `time` of `value`, with those slopes; level (0) if left out.");
    c.Field<&Keyframe::time>("time", Authored | Scripted)
        .Doc("Where on the curve's time it lies, such as seconds into a clip.");
    c.Field<&Keyframe::value>("value", Authored | Scripted).Doc("The curve's value at `time`.");
    c.Field<&Keyframe::inTangent>("inTangent", Authored | Scripted)
        .Doc(
            "The slope at which the curve arrives, in value a unit of time; infinite holds the last value until "
            "`time`.");
    c.Field<&Keyframe::outTangent>("outTangent", Authored | Scripted)
        .Doc(
            "The slope at which the curve leaves, in value a unit of time; infinite holds `value` until the next key.");
}
VORPEL_REGISTER_ENGINE(Keyframe);

void AnimationCurve::Describe(Class<AnimationCurve, Record>& c) {
    c.Doc(
        "A value over time made of cubic pieces between keys; outside its keys it holds its end values, and without "
        "keys it is 0.");
    c.Constructor<>().Doc("A curve without keys, which is 0 everywhere.");
    c.Constructor<std::vector<Keyframe>>().Doc(
        "keys", "A curve through `keys`, sorted by time; a time or value not finite is an error.");
    c.Method<&AnimationCurve::Linear>("Linear").Doc(
        "fromTime, fromValue, toTime, toValue",
        "The straight line from `fromValue` at `fromTime` to `toValue` at `toTime`.");
    c.Method<&AnimationCurve::EaseInOut>("EaseInOut")
        .Doc("fromTime, fromValue, toTime, toValue",
             "The curve from `fromValue` at `fromTime` to `toValue` at `toTime`, level at both ends.");
    c.Property<&AnimationCurve::Keys, &AnimationCurve::SetKeys>("keys", Authored | Scripted)
        .Doc(
            "A copy of its keys in the order of their times; setting them sorts them, and refuses any that is not "
            "finite.");
    c.Property("length", [](AnimationCurve& self) {
         return self.keys.size();
     }).Doc("How many keys it has, as `keys` would list them.");
    c.Method<&AnimationCurve::Evaluate>("Evaluate")
        .Doc("time",
             "Its value at `time`; before the first key the first value, after the last the last, 0 without keys.");
    c.Method<&AnimationCurve::AddKey>("AddKey").Doc("key",
                                                    "Adds `key` in the order of time, after any key of the same time.");
    c.Method("AddKey", [](AnimationCurve& self, float time, float value) {
         self.AddKey({time, value});
     }).Doc("time, value", "Adds a level key of `value` at `time`, in the order of time.");
}
VORPEL_REGISTER_ENGINE(AnimationCurve);

std::shared_ptr<AnimationCurve> AnimationCurve::Of(std::vector<Keyframe> keys) {
    return std::make_shared<AnimationCurve>(std::move(keys));
}

// Both keys get the slope of the line, with which the cubic piece becomes straight: from (0, 0) to
// (2, 4) it is 2.
std::shared_ptr<AnimationCurve> AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = DivideOr(toValue - fromValue, toTime - fromTime, 0);
    return Of({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

std::shared_ptr<AnimationCurve> AnimationCurve::EaseInOut(float fromTime, float fromValue, float toTime,
                                                          float toValue) {
    // The slopes are left at 0. Going from 0 to 10, a quarter of the time gives 1.5625, and half
    // of it 5.
    return Of({{fromTime, fromValue}, {toTime, toValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time >= keys.back().time) return keys.back().value;
    // The negation also catches a time that is not a number, which gets the first value. Past this
    // line there are at least two keys, and the time lies strictly between the first and the last.
    if (!(time > keys.front().time)) return keys.front().value;
    // Finds the first key later than `time`, so at a key's own time the piece that starts there is
    // used. Where inner keys share a time, the last of them counts from that time on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return Between(next[-1], *next, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    for (const Keyframe& key : newKeys) {
        // A time that is not a number would break the sorting. Slopes are not checked, since an
        // infinite one is how a step is written.
        if (!IsFinite(Vector2(key.time, key.value))) throw Error("The time and value of a curve's key must be finite");
    }
    std::ranges::stable_sort(newKeys, {}, &Keyframe::time);
    keys = std::move(newKeys);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Works on a copy, so a refused key leaves the curve unchanged. The stable sort puts a new key
    // at 1 among keys at 0, 1 and 2 behind the existing one at 1.
    std::vector<Keyframe> more = keys;
    more.push_back(key);
    SetKeys(std::move(more));
}

} // namespace vorpel
