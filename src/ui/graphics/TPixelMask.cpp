/*
 * Clips other graphics by writing its place and fades into their materials. Controllers register a
 * material with `HandleMat` and withdraw it with `RemoveMat`, and `managedMaterials` counts the
 * uses of each by id. The first use sets the texture and the kind of clipping, and each late
 * update writes the rectangles again, so the clipping follows a moving mask. A mask inside another
 * finds the outer one through its own controller and cuts its rectangle by that one's.
 */
#include "ui/graphics/TPixelMask.h"

#include "engine/toolkit/base/ScreenPoints.h"
#include "ui/graphics/ShaderNameIDCache.h"

namespace vorpel {
namespace {

// Stands for the outer rectangle where there is none. It reaches from -10000000 to 10000000 on
// both axes, so it cuts nothing in practice.
constexpr Rect everywhere{-10000000, -10000000, 20000000, 20000000};

// The minimum goes into the first two components and the size into the last two.
Vector4 ToVector(const Rect& rect) {
    return {rect.Min(), rect.Size()};
}

} // namespace

void TPixelMask::Describe(Class<TPixelMask, TRawImage>& c) {
    c.Doc(
        "Clips the framework graphics below it to its texture's alpha and the hits on them to its rectangle; it draws "
        "nothing.");
    c.Field<&TPixelMask::fade>("fade", Authored)
        .Label("上下左右的fade距离,0-1")
        .Doc("How far in the top, bottom, left and right edges fade out, each 0–1 of the mask; all 0, a hard edge.");
    c.Field<&TPixelMask::fadePower>("fadePower", Authored)
        .Doc("The exponent of each edge's fade, in the order of `fade`; 0 counts as 1, a straight ramp.");
    c.Field<&TPixelMask::showMaskGraphic>("showMaskGraphic", Authored)
        .Doc("Kept from the template and read by nothing: the mask never draws its own texture.");
    c.Field<&TPixelMask::use3DMask>("use3DMask", Authored)
        .Doc("True clips what lies before or behind the mask as the camera sees it, without edge fades.");
}
VORPEL_REGISTER(TPixelMask);

void TPixelMask::HandleMat(const GUIMaterialData* matData) {
    if (!matData) return;
    MaterialData& entry = managedMaterials[matData->id];
    // The use is counted even without a material, so that `RemoveMat` stays in balance. Such an
    // entry keeps a null `mat`, which `UpdateRect` skips.
    if (++entry.count > 1 || !matData->mat) return;
    entry.mat = matData->mat;

    // The material is shared and may still carry another kind, so all are switched off before one
    // is chosen. The 3D kind wins over fades, and a fade of all zeros takes the hard edge. Later
    // uses do not come here, so the kind and texture stay as they were at the first.
    for (const char* kind : {"_MASK", "_MASK_FADE", "_USE_3DMASK"}) entry.mat->DisableKeyword(kind);
    entry.mat->EnableKeyword(use3DMask ? "_USE_3DMASK" : Coincide(fade, Vector4(0)) ? "_MASK" : "_MASK_FADE");
    entry.mat->SetTexture(ShaderNameIDCache::GetID("_ClipTex"), GetTexture());
    // This frame's late update may be over.
    WriteRect(*entry.mat);
}

void TPixelMask::RemoveMat(const GUIMaterialData* matData) {
    const auto entry = matData ? managedMaterials.find(matData->id) : managedMaterials.end();
    // Null and unknown ids are ignored. After two uses the first removal leaves a count of 1, and
    // the second erases the entry and ends the writes to that material.
    if (entry != managedMaterials.end() && --entry->second.count == 0) managedMaterials.erase(entry);
}

Rect TPixelMask::GetRect() const {
    const auto corners = rectTransform().WorldCorners();
    const Rect own = Rect::Between(corners[0], corners[2]);
    if (!Outer()) return own;
    const Rect outer = Outer()->GetRect();
    // On one axis, 0 to 100 within 60 to 200 leaves 60 to 100. Within 150 to 200 it gives a
    // minimum of 150 and a maximum of 100, a side of -50.
    return Rect::Between(glm::max(own.Min(), outer.Min()), glm::min(own.Max(), outer.Max()));
}

const TPixelMask* TPixelMask::Outer() const {
    // A controller keeps its mask while it is disabled or a root, so two masks that change places may name each other.
    const TPixelMask* outer = ctrl.Mask().Get();
    // Without the test of ancestry, two such masks would send `GetRect` back and forth without
    // end.
    return outer && transform().IsChildOf(outer->transform()) ? outer : nullptr;
}

void TPixelMask::UpdateRect() {
    for (const auto& entry : managedMaterials) {
        if (entry.second.mat) WriteRect(*entry.second.mat);
    }
}

void TPixelMask::WriteRect(Material& material) const {
    static const PropertyId clipMatrixId = ShaderNameIDCache::GetID("_clipMatrix");
    static const PropertyId worldRectId = ShaderNameIDCache::GetID("_WorldRect");
    static const PropertyId innerRectId = ShaderNameIDCache::GetID("_InnerRect");
    static const PropertyId fadeId = ShaderNameIDCache::GetID("_Fade");
    static const PropertyId fadePowerId = ShaderNameIDCache::GetID("_FadePower");

    // This matrix and `_InnerRect` describe the mask in its own space, so they hold when it is
    // rotated or scaled. `_WorldRect` carries only the masks above, in world space.
    material.SetMatrix(clipMatrixId, transform().WorldToLocal());
    material.SetVector(worldRectId, ToVector(Outer() ? Outer()->GetRect() : everywhere));
    material.SetVector(innerRectId, ToVector(rectTransform().GetRect()));
    material.SetVector(fadeId, fade);
    material.SetVector(fadePowerId, fadePower);
}

bool TPixelMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // A disabled mask blocks no hits. The texture's alpha is not asked, so a hit on a transparent
    // corner counts.
    return !IsActiveAndEnabled() || RectContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

} // namespace vorpel
