#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/Timeline.h"

namespace vorpel {

/// How one bone moves: position and rotation are added to its setup pose, and scale multiplies it.
struct BoneTimelines {
    static void Describe(Class<BoneTimelines>& c);

    std::string bone;
    Timeline<Vector2> position;
    Timeline<float> rotation;
    Timeline<Vector2> scale;

    size_t boneIndex = 0;
};

/// What one slot shows, and in which colour.
struct SlotTimelines {
    static void Describe(Class<SlotTimelines>& c);

    std::string slot;
    Timeline<std::string> attachment;
    Timeline<Color> color;

    size_t slotIndex = 0;
};

/// One named movement of a skeleton.
struct SkeletonAnimation {
    static void Describe(Class<SkeletonAnimation>& c);

    /// Lengthens `duration` to the last key. Throws for keys that are out of order.
    void Measure();

    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

} // namespace vorpel
