/*
 * Describes the shared data of a skeleton and, in `Validate`, turns the names by which its parts
 * refer to one another into indices. Names are checked for uniqueness first, then bones,
 * attachments, slots and animations are linked, with an error thrown at the first mistake. Posing
 * and drawing later use these indices without looking names up again, except for attachments,
 * which are found by name for every pose. Changing the order or the names of the lists after
 * validation would leave the stored indices pointing at the wrong parts.
 */
#include "engine/skeleton/SkeletonAsset.h"

#include <unordered_set>

#include "engine/assets/AssetFormat.h"
#include "engine/base/Within.h"

namespace vorpel {
namespace {

// A linear search that gives the first match. `kind` serves only the error's wording.
template <class Named>
size_t IndexOfNamed(const std::vector<Named>& all, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) throw Error("The skeleton has no {} \"{}\"", kind, name);
    return found - all.begin();
}

template <class Named>
void RequireOwnNames(const std::vector<Named>& all, std::string_view kind) {
    // The set holds views of the names, not copies, so `all` must stay unchanged while it lives.
    std::unordered_set<std::string_view> seen;
    for (const Named& each : all) {
        // `insert` reports false in `second` for a name already seen, so the second of two equal
        // names is the one that throws. Empty names are refused because an empty reference means
        // "no parent" or "no attachment" elsewhere.
        if (each.name.empty() || !seen.insert(each.name).second) {
            throw Error("The {} \"{}\" needs a name of its own", kind, each.name);
        }
    }
}

// Shared by bones and attachments, which both derive from `BonePlacement` and have a `name` of
// their own.
template <class T>
void DescribePlacement(Class<T>& c) {
    c.template Field<&T::name>("name", Authored).Doc("Its name, which no other of its kind in the skeleton may have.");
    c.template Field<&T::position>("position", Authored)
        .Doc("Where it lies within its parent bone, in the skeleton's units.");
    c.template Field<&T::rotation>("rotation", Authored)
        .Doc("How far it is turned within its parent bone, in degrees anticlockwise.");
    c.template Field<&T::scale>("scale", Authored)
        .Doc("Its scale along x and y within its parent bone; (1, 1) at first.");
}

} // namespace

Matrix BonePlacement::ToMatrix() const {
    // Stays in the plane: the depth is 0, the turn is about the forward axis, and the scale along
    // it is 1.
    return Compose({position, 0}, AngleAxis(rotation, axis::forward), {scale, 1});
}

void SkeletonBone::Describe(Class<SkeletonBone>& c) {
    c.Doc("A bone of a skeleton in its setup pose, placed within its parent.");
    DescribePlacement(c);
    c.Field<&SkeletonBone::parent>("parent", Authored)
        .Doc("The name of its parent, a bone listed before it; empty for a root.");
}

void ImageAttachment::Describe(Class<ImageAttachment>& c) {
    c.Doc("A picture that a slot can show, with its pivot at its place within the slot's bone.");
    DescribePlacement(c);
    c.Field<&ImageAttachment::sprite>("sprite", Authored).Doc("The sprite it shows.");
}

void SkeletonSlot::Describe(Class<SkeletonSlot>& c) {
    c.Doc("A place in the drawing order that shows one attachment at a time on a bone.");
    c.Field<&SkeletonSlot::name>("name", Authored)
        .Doc("Its name, which animations and `Skeleton.AttachmentIn` give it by.");
    c.Field<&SkeletonSlot::bone>("bone", Authored).Doc("The name of the bone it rides on.");
    c.Field<&SkeletonSlot::attachment>("attachment", Authored)
        .Doc("The attachment it shows in the setup pose; empty for none.");
    c.Field<&SkeletonSlot::color>("color", Authored)
        .Doc("The colour its picture is multiplied by in the setup pose; white at first.");
}

void SkeletonAsset::Describe(Class<SkeletonAsset, Object>& c) {
    c.Doc("The bones, pictures and animations that all skeletons of one kind share, from a .skeleton file.");
    c.Field<&SkeletonAsset::bones>("bones", Authored).Doc("Its bones in their setup pose, each after its parent.");
    c.Field<&SkeletonAsset::attachments>("attachments", Authored).Doc("The pictures that its slots can show, by name.");
    c.Field<&SkeletonAsset::slots>("slots", Authored)
        .Doc("Its slots in the order of drawing, from the back to the front.");
    c.Field<&SkeletonAsset::animations>("animations", Authored)
        .Doc("Its animations, which `SkeletonState.SetAnimation` plays by name.");
    c.Property("animationNames", [](SkeletonAsset& self) {
         std::vector<std::string> names;
         for (const SkeletonAnimation& animation : self.animations) names.push_back(animation.name);
         return names;
     }).Doc("The names of its animations, in the order of the file.");
}
VORPEL_REGISTER(SkeletonAsset);
VORPEL_ASSET_FORMAT(AssetFormat::Described(".skeleton", ClassOf<SkeletonAsset>));

// The names must be known to be unique before any linking, since a lookup would silently take the
// first of two equal ones.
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
        // Also refuses a bone that is its own parent, so no cycle can arise: bone 2 may name bone
        // 0 or 1, but naming itself or bone 3 throws. `Skeleton::PoseBones` depends on this order.
        if (bone.parentIndex >= i) throw Error("The bone \"{}\" must come after its parent", bone.name);
    }
}

void SkeletonAsset::CheckAttachments() const {
    for (const ImageAttachment& attachment : attachments) {
        // Must come before the texture test, which reads through this sprite and through the first
        // attachment's, itself checked in the first round.
        if (!attachment.sprite) throw Error("The attachment \"{}\" has no sprite", attachment.name);
        // The first attachment sets the texture that the rest must share, which is what lets
        // `AnySprite` stand for all of them.
        if (attachment.sprite->texture != AnySprite()->texture) {
            throw Error("The attachment \"{}\" is not in the same atlas as the others", attachment.name);
        }
    }
}

void SkeletonAsset::LinkSlots() {
    for (SkeletonSlot& slot : slots) {
        slot.boneIndex = BoneIndex(slot.bone);
        // Called only for its error on an unknown name; the empty name passes.
        Attachment(slot.attachment);
    }
}

void SkeletonAsset::Link(SkeletonAnimation& animation) const {
    for (BoneTimelines& keys : animation.bones) keys.boneIndex = BoneIndex(keys.bone);
    for (SlotTimelines& keys : animation.slots) {
        keys.slotIndex = SlotIndex(keys.slot);
        // Checks each keyed name now, so that a wrong one fails at validation and not in the
        // middle of playing.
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

// The pointer leads into `attachments` and holds only while that vector is not resized or moved
// from.
const ImageAttachment* SkeletonAsset::Attachment(std::string_view attachmentName) const {
    return attachmentName.empty() ? nullptr : &attachments[IndexOfNamed(attachments, attachmentName, "attachment")];
}

} // namespace vorpel
