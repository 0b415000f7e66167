/*
 * Turns an asset's setup pose and one animation at one time into bone matrices and slot contents,
 * then answers queries and builds quads from that stored result. `Pose` rebuilds both lists from
 * nothing, and the constructor calls it with an empty animation, so they are filled before
 * anything reads them. The slots hold bare pointers into the asset's attachments, so their readers
 * go through `Asset()` first, which throws before such a pointer is followed into a destroyed
 * asset.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/toolkit/base/VertexBuffer.h"

namespace vorpel {
namespace {

void DrawAttachment(VertexBuffer& mesh, const ImageAttachment& attachment, const Matrix& bone, const Color& color) {
    const Sprite& sprite = *attachment.sprite;
    // Puts the pivot at the origin, so that the attachment turns and scales about it: without
    // padding, a pivot of (10, 5) starts the quad at (-10, -5).
    const Vector2 corner = Vector2(sprite.padding) - sprite.pivot;
    const Vector4 uv = sprite.OuterUV();
    // The mesh may already hold other slots' quads, so only the vertices from here on are moved.
    const size_t first = mesh.vertices.size();
    mesh.AddQuad(Rect::Between(corner, corner + sprite.textureRect.Size()), ToColor32(color),
                 Rect::Between({uv.x, uv.y}, {uv.z, uv.w}));

    const Matrix toSkeleton = bone * attachment.ToMatrix();
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
        vertex.position = MultiplyPoint(toSkeleton, vertex.position);
    }
}

} // namespace

void Skeleton::Describe(Class<Skeleton, Record>& c) {
    c.Doc("One pose of a skeleton asset's bones and slots; once the asset is destroyed, every use is an error.");
    c.Property<&Skeleton::GetAsset>("asset").Doc("The asset whose bones, pictures and animations it poses.");
    c.Method<&Skeleton::BonePosition>("BonePosition")
        .Doc("bone", "Where the bone `bone` is now, in the skeleton's own space; a name it lacks is an error.");
    c.Method<&Skeleton::BoneRotation>("BoneRotation")
        .Doc("bone",
             "Which way the bone `bone` points now in the skeleton's space, in degrees anticlockwise from x, -180 to "
             "180.");
    c.Method<&Skeleton::AttachmentIn>("AttachmentIn")
        .Doc(
            "slot",
            "The name of the picture that the slot `slot` shows now; \"\" for none, and an error for a slot it lacks.");
}
VORPEL_REGISTER(Skeleton);

const SkeletonAsset& Skeleton::Asset() const {
    if (!asset) throw Error("The skeleton's asset has been destroyed");
    return *asset;
}

void Skeleton::Pose(const SkeletonAnimation& animation, float time) {
    PoseBones(animation, time);
    PoseSlots(animation, time);
}

void Skeleton::PoseBones(const SkeletonAnimation& animation, float time) {
    bones.clear();
    for (const SkeletonBone& setup : Asset().bones) bones.push_back({.local = setup});
    // A setup rotation of 30 with a key of 15 gives 45, and a setup scale of 2 with a key of 1.5
    // gives 3. Before the first key, the rest values 0 and 1 leave the setup as it is.
    for (const BoneTimelines& keys : animation.bones) {
        BonePlacement& local = bones.at(keys.boneIndex).local;
        local.position += ValueAt(keys.position, time, Vector2(0));
        local.rotation += ValueAt(keys.rotation, time, 0.0f);
        local.scale *= ValueAt(keys.scale, time, Vector2(1));
    }
    // One pass is enough, since `LinkBones` demands that a parent comes before its children: its
    // matrix is already final here.
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::optional<size_t> parent = Asset().bones[i].parentIndex;
        const Matrix local = bones[i].local.ToMatrix();
        bones[i].toSkeleton = parent ? bones.at(*parent).toSkeleton * local : local;
    }
}

void Skeleton::PoseSlots(const SkeletonAnimation& animation, float time) {
    slots.clear();
    const SkeletonAsset& posed = Asset();
    for (const SkeletonSlot& setup : posed.slots) slots.push_back({posed.Attachment(setup.attachment), setup.color});
    for (const SlotTimelines& keys : animation.slots) {
        const SkeletonSlot& setup = Asset().slots.at(keys.slotIndex);
        // Unlike a bone's keys, these replace the setup values. Names cannot be blended, so they
        // switch at their keys, and a key with an empty name gives null, which hides the slot.
        slots[keys.slotIndex] = {Asset().Attachment(ValueAt(keys.attachment, time, setup.attachment)),
                                 ValueAt(keys.color, time, setup.color)};
    }
}

Vector2 Skeleton::BonePosition(std::string_view bone) const {
    return MultiplyPoint(bones.at(Asset().BoneIndex(bone)).toSkeleton, {});
}

float Skeleton::BoneRotation(std::string_view bone) const {
    // A direction leaves out the bone's position. `atan2` folds full turns away, so a bone turned
    // by 270 degrees reads as -90.
    const Vector3 along = MultiplyVector(bones.at(Asset().BoneIndex(bone)).toSkeleton, axis::right);
    return std::atan2(along.y, along.x) * radiansToDegrees;
}

std::string Skeleton::AttachmentIn(std::string_view slot) const {
    const ImageAttachment* attachment = slots.at(Asset().SlotIndex(slot)).attachment;
    return attachment ? attachment->name : std::string();
}

void Skeleton::Draw(VertexBuffer& mesh, const Color& tint) const {
    for (size_t i = 0; i < Asset().slots.size(); ++i) {
        const auto [attachment, color] = slots.at(i);
        if (!attachment || !attachment->sprite || !attachment->sprite->texture) continue;
        DrawAttachment(mesh, *attachment, bones.at(Asset().slots[i].boneIndex).toSkeleton, color * tint);
    }
}

} // namespace vorpel
