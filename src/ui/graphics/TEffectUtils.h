#pragma once

#include "engine/render/Texture2D.h"
#include "engine/toolkit/base/VertexBuffer.h"
#include "ui/graphics/GUIMaterialData.h"

namespace vorpel {

class TPixelMask;

/// What the framework's graphics share: their materials, and the effects that they apply while a mesh is built.
class TEffectUtils {
public:
    static Ref<Material> DefaultGraphicMaterial();
    static void SetDefaultGraphicMaterial(Ref<Material> material);
    static Ref<Material> DefaultSDFGraphicMaterial();
    static void SetDefaultSDFGraphicMaterial(Ref<Material> material);

    /// The one material for these inputs, with `o` counted as a user. Null when they are all neutral.
    static std::shared_ptr<GUIMaterialData> GetGraphicMaterial(GameObject& o, const Ref<Texture2D>& alphaTex,
                                                               const Ref<TPixelMask>& mask, int gray,
                                                               const Ref<Texture>& mainTex, bool isSDF,
                                                               const Ref<Texture2D>& selfMask);

    /// Undoes one count of `o`. The material is destroyed with its last user.
    static void ClearMaterial(GameObject& o, const GUIMaterialData* matData);

    // The effects leave the buffer as a list of triangles, or untouched when `to` is itself inactive.

    /// Puts a shifted copy in `color` below everything.
    static void ApplyShadow(const GameObject& to, VertexBuffer& vh, const Color& color, float x, float y);

    /// Puts eight shifted copies below everything for each whole unit of the width `x`. Throws when that would make
    /// more vertices than any widget could want.
    static void ApplyOutLine(const GameObject& to, VertexBuffer& vh, const Color& color, float x, float y);

    /// Runs the second texture coordinates from 0 to 1 across the bounds, for the self mask.
    static void ApplyPicMask(const GameObject& to, VertexBuffer& vh);

    /// From `color1` at the top to `color2` at the bottom.
    static void ApplyGradientColor(const GameObject& to, VertexBuffer& vh, const Color& color1, const Color& color2);

    /// Squeezes the mesh into the left half and mirrors it into the right one.
    static void AddFlipLR(const RectTransform& to, VertexBuffer& vh);

    /// Squeezes the mesh into the bottom half and mirrors it into the top one.
    static void AddFlipBT(const RectTransform& to, VertexBuffer& vh);

    /// Turns the vertices from `start` up to `end` into their shadow, and appends them as they were.
    static void ApplyShadowZeroAlloc(std::vector<Vertex>& verts, Color32 color, size_t start, size_t end, float x,
                                     float y);

    /// The bounds of the positions. Those of none are inside out.
    static Rect GetRect(std::span<const Vertex> stream);

    /// The nearest `T` above `o`, which is not searched itself.
    template <class T>
    static T* GetComonentInParent(const GameObject& o) {
        const Transform* parent = o.transform().Parent();
        return parent ? parent->gameObject().GetComponentInParent<T>() : nullptr;
    }
};

} // namespace vorpel
