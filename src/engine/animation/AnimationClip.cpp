#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetFormat.h"
#include "engine/world/Transform.h"

namespace vorpel {

void Describe(Class<TransformProperty>& c) {
    c.Constant("localPosition", TransformProperty::LocalPosition);
    c.Constant("localEulerAngles", TransformProperty::LocalEulerAngles);
    c.Constant("localScale", TransformProperty::LocalScale);
}
VORPEL_REGISTER(TransformProperty);

void AnimationTrack::Describe(Class<AnimationTrack>& c) {
    c.Field<&AnimationTrack::path>("path", Authored);
    c.Field<&AnimationTrack::property>("property", Authored);
    c.Field<&AnimationTrack::x>("x", Authored);
    c.Field<&AnimationTrack::y>("y", Authored);
    c.Field<&AnimationTrack::z>("z", Authored);
}

void AnimationEvent::Describe(Class<AnimationEvent>& c) {
    c.Field<&AnimationEvent::time>("time", Authored);
    c.Field<&AnimationEvent::function>("function", Authored);
}

void AnimationClip::Describe(Class<AnimationClip, Object>& c) {
    // A clip that is written out inside a controller has no file to be named after.
    c.Property<&AnimationClip::Name, &AnimationClip::SetName>("name", Authored | Scripted);
    c.Property<&AnimationClip::Length, &AnimationClip::SetLength>("length", Authored | Readable);
    c.Field<&AnimationClip::loop>("loop", Authored | Readable);
    c.Field<&AnimationClip::tracks>("tracks", Authored);
    c.Property<&AnimationClip::Events, &AnimationClip::SetEvents>("events", Authored);
}
VORPEL_REGISTER_ENGINE(AnimationClip);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".clip", ClassOf<AnimationClip>));

void AnimationTrack::Apply(Transform& target, float time, float weight) const {
    const auto over = [&](const Vector3& rest) {
        return Vector3(x ? x->Evaluate(time) : rest.x, y ? y->Evaluate(time) : rest.y, z ? z->Evaluate(time) : rest.z);
    };
    const auto blend = [&](const Vector3& now) { return weight < 1 ? Lerp(now, over(now), weight) : over(now); };
    switch (property) {
        case TransformProperty::LocalPosition: return target.SetLocalPosition(blend(target.LocalPosition()));
        case TransformProperty::LocalScale: return target.SetLocalScale(blend(target.LocalScale()));
        case TransformProperty::LocalEulerAngles: {
            const Quaternion turn = FromEuler(over({}));
            return target.SetLocalRotation(weight < 1 ? glm::slerp(target.LocalRotation(), turn, weight) : turn);
        }
    }
}

float AnimationClip::Length() const {
    float length = std::max({0.0f, leastLength, events.empty() ? 0 : events.back().time});
    for (const AnimationTrack& track : tracks) {
        for (const AnimationCurve* curve : {track.x.get(), track.y.get(), track.z.get()}) {
            if (curve && !curve->Keys().empty()) length = std::max(length, curve->Keys().back().time);
        }
    }
    return length;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> newEvents) {
    for (const AnimationEvent& event : newEvents) {
        if (!(event.time >= 0)) throw Error("The event {} lies before the start of its clip", event.function);
    }
    std::ranges::stable_sort(newEvents, {}, &AnimationEvent::time);
    events = std::move(newEvents);
}

} // namespace vorpel
