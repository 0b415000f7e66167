#pragma once

#include <optional>

#include "engine/assets/AuthoredReader.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace vorpel {

/// A place within a bone. The rotation is anticlockwise.
struct BonePlacement {
    Matrix ToMatrix() const;

    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

/// A bone in its setup pose.
struct SkeletonBone : BonePlacement {
    static void Describe(Class<SkeletonBone>& c);

    std::string name;
    std::string parent; ///< An earlier bone; empty for a root.

    std::optional<size_t> parentIndex;
};

/// A picture that a slot can show, with its pivot at that place within the slot's bone.
struct ImageAttachment : BonePlacement {
    static void Describe(Class<ImageAttachment>& c);

    std::string name;
    Ref<Sprite> sprite;
};

/// A place in the drawing order, which shows one attachment at a time on a bone.
struct SkeletonSlot {
    static void Describe(Class<SkeletonSlot>& c);

    std::string name;
    std::string bone;
    std::string attachment; ///< Empty for none.
    Color color = Color::white;

    size_t boneIndex = 0;
};

/// The bones, pictures and animations that all skeletons of one kind share.
class SkeletonAsset final : public Object, public Validated {
public:
    static void Describe(Class<SkeletonAsset, Object>& c);

    /// Resolves the names by which its parts refer to one another.
    void Validate() override;

    // These throw for a name that it does not have.
    size_t BoneIndex(std::string_view boneName) const;
    size_t SlotIndex(std::string_view slotName) const;
    size_t AnimationIndex(std::string_view animationName) const;

    /// Null for the empty name.
    const ImageAttachment* Attachment(std::string_view attachmentName) const;

    /// A sprite that stands for all, since they share their textures; none without attachments.
    Ref<Sprite> AnySprite() const { return attachments.empty() ? Ref<Sprite>() : attachments.front().sprite; }

    std::vector<SkeletonBone> bones;
    std::vector<ImageAttachment> attachments;
    std::vector<SkeletonSlot> slots; ///< From the back to the front.
    std::vector<SkeletonAnimation> animations;

private:
    void LinkBones();
    void CheckAttachments() const;
    void LinkSlots();
    void Link(SkeletonAnimation& animation) const;
};

} // namespace vorpel
