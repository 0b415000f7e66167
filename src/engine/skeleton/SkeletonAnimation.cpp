/*
 * Describes the authored form of an animation and checks its keys while working out its length.
 * `SkeletonAsset::Link` fills in the bone and slot indices and then calls `Measure`, so posing can
 * rely on ordered keys and on a duration that covers them all.
 */
#include "engine/skeleton/SkeletonAnimation.h"

namespace vorpel {
namespace {

template <class T>
float EndOfKeys(const Timeline<T>& keys, std::string_view owner) {
    float end = 0;
    for (const TimelineKey<T>& key : keys) {
        // `end` starts at 0, so a negative first time is refused too. Times 0, 0.5, 0.5, 1.2 pass
        // and give 1.2, while 0, 0.5, 0.3 throws. The order matters because `ValueAt` finds its
        // key by binary search; of two keys at the same time, the later one wins there. NaN
        // compares false with everything, hence the separate test for finite times.
        if (key.time < end || !std::isfinite(key.time))
            throw Error("The keys of \"{}\" do not run from 0 upwards", owner);
        end = key.time;
    }
    return end;
}

} // namespace

// `boneIndex` is left out, as it is derived from `bone` and means nothing until the asset has been
// linked.
void BoneTimelines::Describe(Class<BoneTimelines>& c) {
    c.Doc(
        "How one bone moves over an animation: position and rotation are added to its setup pose, scale multiplies "
        "it.");
    c.Field<&BoneTimelines::bone>("bone", Authored).Doc("The name of the bone it moves.");
    c.Field<&BoneTimelines::position>("position", Authored).Doc("Keys of what is added to the bone's setup position.");
    c.Field<&BoneTimelines::rotation>("rotation", Authored)
        .Doc("Keys of the degrees added to the bone's setup rotation, anticlockwise.");
    c.Field<&BoneTimelines::scale>("scale", Authored).Doc("Keys of what the bone's setup scale is multiplied by.");
}

void SlotTimelines::Describe(Class<SlotTimelines>& c) {
    c.Doc("What one slot shows over an animation, and in which colour.");
    c.Field<&SlotTimelines::slot>("slot", Authored).Doc("The name of the slot it changes.");
    c.Field<&SlotTimelines::attachment>("attachment", Authored)
        .Doc("Keys of the attachment's name that the slot shows from each key's time on.");
    c.Field<&SlotTimelines::color>("color", Authored)
        .Doc("Keys of the colour that the slot's picture is multiplied by.");
}

void SkeletonAnimation::Describe(Class<SkeletonAnimation>& c) {
    c.Doc("One named movement of a skeleton.");
    c.Field<&SkeletonAnimation::name>("name", Authored).Doc("The name that `SkeletonState.SetAnimation` plays it by.");
    c.Field<&SkeletonAnimation::duration>("duration", Authored)
        .Doc("Its length in seconds, lengthened to its last key if that comes later.");
    c.Field<&SkeletonAnimation::bones>("bones", Authored)
        .Doc("How its bones move, one entry for each bone that it keys.");
    c.Field<&SkeletonAnimation::slots>("slots", Authored)
        .Doc("What its slots show, one entry for each slot that it keys.");
}

void SkeletonAnimation::Measure() {
    if (duration < 0 || !std::isfinite(duration)) throw Error("{} is no duration", duration);
    for (const BoneTimelines& keys : bones) {
        // Only ever lengthens: a duration of 1 with a last key at 1.5 becomes 1.5, while a
        // duration of 2 stays 2 and the last values hold for the rest. A timeline without keys
        // counts as 0.
        duration = std::max({duration, EndOfKeys(keys.position, keys.bone), EndOfKeys(keys.rotation, keys.bone),
                             EndOfKeys(keys.scale, keys.bone)});
    }
    for (const SlotTimelines& keys : slots) {
        duration = std::max({duration, EndOfKeys(keys.attachment, keys.slot), EndOfKeys(keys.color, keys.slot)});
    }
}

} // namespace vorpel
