#include "engine/animation/AnimationCurve.h"

#include "engine/object/Class.h"

namespace vorpel {
namespace {

float Between(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    const float rise = t * t * (3 - 2 * t);
    const float bend = t * rest * (rest * from.outTangent - t * to.inTangent);
    return LerpUnclamped(from.value, to.value, rise) + bend * span;
}

} // namespace

void Keyframe::Describe(Class<Keyframe>& c) {
    c.Constructor<float, float, float, float>().Defaults(0, 0);
    c.Field<&Keyframe::time>("time", Authored | Scripted);
    c.Field<&Keyframe::value>("value", Authored | Scripted);
    c.Field<&Keyframe::inTangent>("inTangent", Authored | Scripted);
    c.Field<&Keyframe::outTangent>("outTangent", Authored | Scripted);
}
VORPEL_REGISTER_ENGINE(Keyframe);

void AnimationCurve::Describe(Class<AnimationCurve, Record>& c) {
    c.Constructor<>();
    c.Constructor<std::vector<Keyframe>>();
    c.Method<&AnimationCurve::Linear>("Linear");
    c.Method<&AnimationCurve::EaseInOut>("EaseInOut");
    c.Property<&AnimationCurve::Keys, &AnimationCurve::SetKeys>("keys", Authored | Scripted);
    c.Property("length", [](AnimationCurve& self) { return self.keys.size(); });
    c.Method<&AnimationCurve::Evaluate>("Evaluate");
    c.Method<&AnimationCurve::AddKey>("AddKey");
    c.Method("AddKey", [](AnimationCurve& self, float time, float value) { self.AddKey({time, value}); });
}
VORPEL_REGISTER_ENGINE(AnimationCurve);

std::shared_ptr<AnimationCurve> AnimationCurve::Of(std::vector<Keyframe> keys) {
    return std::make_shared<AnimationCurve>(std::move(keys));
}

std::shared_ptr<AnimationCurve> AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = DivideOr(toValue - fromValue, toTime - fromTime, 0);
    return Of({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

std::shared_ptr<AnimationCurve> AnimationCurve::EaseInOut(float fromTime, float fromValue, float toTime,
                                                          float toValue) {
    return Of({{fromTime, fromValue}, {toTime, toValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time >= keys.back().time) return keys.back().value;
    if (!(time > keys.front().time)) return keys.front().value;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return Between(next[-1], *next, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    for (const Keyframe& key : newKeys) {
        if (!IsFinite(Vector2(key.time, key.value))) throw Error("The time and value of a curve's key must be finite");
    }
    std::ranges::stable_sort(newKeys, {}, &Keyframe::time);
    keys = std::move(newKeys);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    std::vector<Keyframe> more = keys;
    more.push_back(key);
    SetKeys(std::move(more));
}

} // namespace vorpel
