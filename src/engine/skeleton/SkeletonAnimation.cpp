#include "engine/skeleton/SkeletonAnimation.h"

namespace vorpel {
namespace {

template <class T>
float EndOfKeys(const Timeline<T>& keys, std::string_view owner) {
    float end = 0;
    for (const TimelineKey<T>& key : keys) {
        if (key.time < end || !std::isfinite(key.time))
            throw Error("The keys of \"{}\" do not run from 0 upwards", owner);
        end = key.time;
    }
    return end;
}

} // namespace

void BoneTimelines::Describe(Class<BoneTimelines>& c) {
    c.Field<&BoneTimelines::bone>("bone", Authored);
    c.Field<&BoneTimelines::position>("position", Authored);
    c.Field<&BoneTimelines::rotation>("rotation", Authored);
    c.Field<&BoneTimelines::scale>("scale", Authored);
}

void SlotTimelines::Describe(Class<SlotTimelines>& c) {
    c.Field<&SlotTimelines::slot>("slot", Authored);
    c.Field<&SlotTimelines::attachment>("attachment", Authored);
    c.Field<&SlotTimelines::color>("color", Authored);
}

void SkeletonAnimation::Describe(Class<SkeletonAnimation>& c) {
    c.Field<&SkeletonAnimation::name>("name", Authored);
    c.Field<&SkeletonAnimation::duration>("duration", Authored);
    c.Field<&SkeletonAnimation::bones>("bones", Authored);
    c.Field<&SkeletonAnimation::slots>("slots", Authored);
}

void SkeletonAnimation::Measure() {
    if (duration < 0 || !std::isfinite(duration)) throw Error("{} is no duration", duration);
    for (const BoneTimelines& keys : bones) {
        duration = std::max({duration, EndOfKeys(keys.position, keys.bone), EndOfKeys(keys.rotation, keys.bone),
                             EndOfKeys(keys.scale, keys.bone)});
    }
    for (const SlotTimelines& keys : slots) {
        duration = std::max({duration, EndOfKeys(keys.attachment, keys.slot), EndOfKeys(keys.color, keys.slot)});
    }
}

} // namespace vorpel
