/*
 * Holds what a clip consists of: curves that pose transforms, and events in the order of their
 * times. A track evaluates its curves at a moment and writes one property of a transform, blended
 * by a weight. The clip's length is worked out from its keys and events whenever it is asked for,
 * which relies on both being sorted.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetFormat.h"
#include "engine/world/Transform.h"

namespace vorpel {

void Describe(Class<TransformProperty>& c) {
    c.Doc("Which property of a transform a track of a clip moves.");
    c.Constant("localPosition", TransformProperty::LocalPosition).Doc("Its position against its parent.");
    c.Constant("localEulerAngles", TransformProperty::LocalEulerAngles)
        .Doc("Its rotation against its parent in degrees about x, y and z; an axis without a curve is 0.");
    c.Constant("localScale", TransformProperty::LocalScale).Doc("Its scale along its own axes.");
}
VORPEL_REGISTER(TransformProperty);

void AnimationTrack::Describe(Class<AnimationTrack>& c) {
    c.Doc("The curves that move one property of one transform over a clip's time.");
    c.Field<&AnimationTrack::path>("path", Authored)
        .Doc(
            "The moved object's path of child names from the one that plays the clip, such as \"arm/hand\"; \"\" for "
            "it.");
    c.Field<&AnimationTrack::property>("property", Authored)
        .Doc("Which property of the transform it moves, a `TransformProperty`.");
    c.Field<&AnimationTrack::x>("x", Authored)
        .Doc("The curve of the x part over the clip's seconds; without one, x stays as it is.");
    c.Field<&AnimationTrack::y>("y", Authored)
        .Doc("The curve of the y part over the clip's seconds; without one, y stays as it is.");
    c.Field<&AnimationTrack::z>("z", Authored)
        .Doc("The curve of the z part over the clip's seconds; without one, z stays as it is.");
}

void AnimationEvent::Describe(Class<AnimationEvent>& c) {
    c.Doc("A call, by name and without arguments, on the components of the object that plays the clip.");
    c.Field<&AnimationEvent::time>("time", Authored).Doc("When in the clip it is raised, in seconds from its start.");
    c.Field<&AnimationEvent::function>("function", Authored)
        .Doc("The name of the method called on each component that has one.");
}

void AnimationClip::Describe(Class<AnimationClip, Object>& c) {
    // A clip that is written out inside a controller has no file to be named after.
    c.Doc("An asset that moves transforms along curves and raises events at moments of its time.");
    c.Property<&AnimationClip::Name, &AnimationClip::SetName>("name", Authored | Scripted)
        .Doc("The name that players and controller states find it by.");
    // What is set is only a lower bound, so it may not read back: with a last key at 2, setting 1
    // still reads 2.
    c.Property<&AnimationClip::Length, &AnimationClip::SetLength>("length", Authored | Readable)
        .Doc("Its seconds: until its last key or event, or as long as it was authored to be, whichever is longer.");
    c.Field<&AnimationClip::loop>("loop", Authored | Readable)
        .Doc("Whether it starts again from its beginning when it ends, and so never ends.");
    c.Field<&AnimationClip::tracks>("tracks", Authored)
        .Doc("The curves that move the transforms, one track for each property of each.");
    // Goes through `SetEvents`, so that the order which `Length` depends on is kept.
    c.Property<&AnimationClip::Events, &AnimationClip::SetEvents>("events", Authored)
        .Doc("The calls it raises as its time passes them, kept in the order of their times.");
}
VORPEL_REGISTER_ENGINE(AnimationClip);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".clip", ClassOf<AnimationClip>));

// For a position of (2, 5, 0) and a lone x curve that gives 4, the full value is (4, 5, 0), and a
// weight of 0.5 moves the target to (3, 5, 0).
void AnimationTrack::Apply(Transform& target, float time, float weight) const {
    const auto over = [&](const Vector3& rest) {
        return Vector3(x ? x->Evaluate(time) : rest.x, y ? y->Evaluate(time) : rest.y, z ? z->Evaluate(time) : rest.z);
    };
    // From a weight of 1 on, the track's value is set as it is, without interpolation. The axes
    // that have no curve take the target's present value, so blending does not move them.
    const auto blend = [&](const Vector3& now) { return weight < 1 ? Lerp(now, over(now), weight) : over(now); };
    switch (property) {
        case TransformProperty::LocalPosition: return target.SetLocalPosition(blend(target.LocalPosition()));
        case TransformProperty::LocalScale: return target.SetLocalScale(blend(target.LocalScale()));
        case TransformProperty::LocalEulerAngles: {
            // The angles start from zero and not from the target's rotation: a lone y curve at 90
            // gives (0, 90, 0), whatever the target's x and z were. The blend is then made between
            // quaternions, not angle by angle.
            const Quaternion turn = FromEuler(over({}));
            return target.SetLocalRotation(weight < 1 ? glm::slerp(target.LocalRotation(), turn, weight) : turn);
        }
    }
}

// A clip without keys or events and with no length set has length 0. Nothing is cached, because
// `tracks` is public and can change at any time.
float AnimationClip::Length() const {
    // The events are sorted, so the last one is the latest. The 0 keeps a negative set length from
    // showing.
    float length = std::max({0.0f, leastLength, events.empty() ? 0 : events.back().time});
    for (const AnimationTrack& track : tracks) {
        for (const AnimationCurve* curve : {track.x.get(), track.y.get(), track.z.get()}) {
            // An axis may have no curve, or a curve without keys; neither adds to the length. Keys
            // are sorted as well, so the last is enough.
            if (curve && !curve->Keys().empty()) length = std::max(length, curve->Keys().back().time);
        }
    }
    return length;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> newEvents) {
    for (const AnimationEvent& event : newEvents) {
        // Written as a negation so that a time that is not a number is refused too. All events are
        // checked before `events` is touched, so a throw leaves the old ones in place.
        if (!(event.time >= 0)) throw Error("The event {} lies before the start of its clip", event.function);
    }
    // Stable, so events of the same time keep the order in which they were given.
    std::ranges::stable_sort(newEvents, {}, &AnimationEvent::time);
    events = std::move(newEvents);
}

} // namespace vorpel
