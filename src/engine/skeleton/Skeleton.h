#pragma once

#include "engine/skeleton/SkeletonAsset.h"

namespace vorpel {

class VertexBuffer;

/// One pose of a skeleton asset. Once the asset is destroyed, every use throws.
class Skeleton final : public Record {
public:
    static void Describe(Class<Skeleton, Record>& c);

    /// In the setup pose.
    explicit Skeleton(Ref<SkeletonAsset> asset) : asset(std::move(asset)) { Pose({}, 0); }

    const Ref<SkeletonAsset>& GetAsset() const { return asset; }

    /// What the animation does not key takes its setup pose, so nothing is left over from an earlier one.
    void Pose(const SkeletonAnimation& animation, float time);

    // In the skeleton's own space.
    Vector2 BonePosition(std::string_view bone) const;
    float BoneRotation(std::string_view bone) const;

    /// Empty for none.
    std::string AttachmentIn(std::string_view slot) const;

    /// Adds a quad for each slot that shows something.
    void Draw(VertexBuffer& mesh, const Color& tint) const;

private:
    /// Throws once the asset has been destroyed.
    const SkeletonAsset& Asset() const;

    struct BonePose {
        BonePlacement local;
        Matrix toSkeleton;
    };

    struct SlotPose {
        const ImageAttachment* attachment;
        Color color;
    };

    void PoseBones(const SkeletonAnimation& animation, float time);
    void PoseSlots(const SkeletonAnimation& animation, float time);

    Ref<SkeletonAsset> asset;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

} // namespace vorpel
