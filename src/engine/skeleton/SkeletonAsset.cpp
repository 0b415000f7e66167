#include "engine/skeleton/SkeletonAsset.h"

#include <unordered_set>

#include "engine/assets/AssetFormat.h"
#include "engine/base/Within.h"

namespace vorpel {
namespace {

template <class Named>
size_t IndexOfNamed(const std::vector<Named>& all, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) throw Error("The skeleton has no {} \"{}\"", kind, name);
    return found - all.begin();
}

template <class Named>
void RequireOwnNames(const std::vector<Named>& all, std::string_view kind) {
    std::unordered_set<std::string_view> seen;
    for (const Named& each : all) {
        if (each.name.empty() || !seen.insert(each.name).second) {
            throw Error("The {} \"{}\" needs a name of its own", kind, each.name);
        }
    }
}

template <class T>
void DescribePlacement(Class<T>& c) {
    c.template Field<&T::name>("name", Authored);
    c.template Field<&T::position>("position", Authored);
    c.template Field<&T::rotation>("rotation", Authored);
    c.template Field<&T::scale>("scale", Authored);
}

} // namespace

Matrix BonePlacement::ToMatrix() const {
    return Compose({position, 0}, AngleAxis(rotation, axis::forward), {scale, 1});
}

void SkeletonBone::Describe(Class<SkeletonBone>& c) {
    DescribePlacement(c);
    c.Field<&SkeletonBone::parent>("parent", Authored);
}

void ImageAttachment::Describe(Class<ImageAttachment>& c) {
    DescribePlacement(c);
    c.Field<&ImageAttachment::sprite>("sprite", Authored);
}

void SkeletonSlot::Describe(Class<SkeletonSlot>& c) {
    c.Field<&SkeletonSlot::name>("name", Authored);
    c.Field<&SkeletonSlot::bone>("bone", Authored);
    c.Field<&SkeletonSlot::attachment>("attachment", Authored);
    c.Field<&SkeletonSlot::color>("color", Authored);
}

void SkeletonAsset::Describe(Class<SkeletonAsset, Object>& c) {
    c.Field<&SkeletonAsset::bones>("bones", Authored);
    c.Field<&SkeletonAsset::attachments>("attachments", Authored);
    c.Field<&SkeletonAsset::slots>("slots", Authored);
    c.Field<&SkeletonAsset::animations>("animations", Authored);
    c.Property("animationNames", [](SkeletonAsset& self) {
        std::vector<std::string> names;
        for (const SkeletonAnimation& animation : self.animations) names.push_back(animation.name);
        return names;
    });
}
VORPEL_REGISTER(SkeletonAsset);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".skeleton", ClassOf<SkeletonAsset>));

void SkeletonAsset::Validate() {
    RequireOwnNames(bones, "bone");
    RequireOwnNames(attachments, "attachment");
    RequireOwnNames(slots, "slot");
    RequireOwnNames(animations, "animation");
    LinkBones();
    CheckAttachments();
    LinkSlots();
    for (SkeletonAnimation& animation : animations) Within(animation.name, [&] { Link(animation); });
}

void SkeletonAsset::LinkBones() {
    for (size_t i = 0; i < bones.size(); ++i) {
        SkeletonBone& bone = bones[i];
        if (bone.parent.empty()) continue;
        bone.parentIndex = BoneIndex(bone.parent);
        if (bone.parentIndex >= i) throw Error("The bone \"{}\" must come after its parent", bone.name);
    }
}

void SkeletonAsset::CheckAttachments() const {
    for (const ImageAttachment& attachment : attachments) {
        if (!attachment.sprite) throw Error("The attachment \"{}\" has no sprite", attachment.name);
        if (attachment.sprite->texture != AnySprite()->texture) {
            throw Error("The attachment \"{}\" is not in the same atlas as the others", attachment.name);
        }
    }
}

void SkeletonAsset::LinkSlots() {
    for (SkeletonSlot& slot : slots) {
        slot.boneIndex = BoneIndex(slot.bone);
        Attachment(slot.attachment);
    }
}

void SkeletonAsset::Link(SkeletonAnimation& animation) const {
    for (BoneTimelines& keys : animation.bones) keys.boneIndex = BoneIndex(keys.bone);
    for (SlotTimelines& keys : animation.slots) {
        keys.slotIndex = SlotIndex(keys.slot);
        for (const auto& key : keys.attachment) Attachment(key.value);
    }
    animation.Measure();
}

size_t SkeletonAsset::BoneIndex(std::string_view boneName) const {
    return IndexOfNamed(bones, boneName, "bone");
}

size_t SkeletonAsset::SlotIndex(std::string_view slotName) const {
    return IndexOfNamed(slots, slotName, "slot");
}

size_t SkeletonAsset::AnimationIndex(std::string_view animationName) const {
    return IndexOfNamed(animations, animationName, "animation");
}

const ImageAttachment* SkeletonAsset::Attachment(std::string_view attachmentName) const {
    return attachmentName.empty() ? nullptr : &attachments[IndexOfNamed(attachments, attachmentName, "attachment")];
}

} // namespace vorpel
