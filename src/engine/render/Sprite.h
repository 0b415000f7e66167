#pragma once

#include "engine/render/Texture2D.h"

namespace vorpel {

/// A rectangle of a texture, with what images need to lay it out. Everything is in pixels.
class Sprite : public Object {
public:
    static void Describe(Class<Sprite, Object>& c);

    static constexpr float defaultPixelsPerUnit = 100;

    /// `relativePivot` runs from 0 to 1 across `area`.
    static Ref<Sprite> Create(Ref<Texture2D> texture, const Rect& area, Vector2 relativePivot = {0.5f, 0.5f});

    /// The size of the picture as it was drawn, its padding included.
    Vector2 Size() const { return textureRect.Size() + Vector2(padding.x + padding.z, padding.y + padding.w); }

    /// The texture coordinates (left, bottom, right, top) of `textureRect`, and of the part inside the border.
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;

    Ref<Texture2D> texture;
    Ref<Texture2D> alphaTexture; ///< The alpha channel of a sprite that is stored split, as a grey picture.
    Rect textureRect;
    Vector2 pivot;   ///< From the bottom left of the padded picture.
    Vector4 border;  ///< Left, bottom, right, top: what a sliced image does not stretch.
    Vector4 padding; ///< Left, bottom, right, top: the transparent edges that were trimmed from the texture.
    float pixelsPerUnit = defaultPixelsPerUnit;
};

} // namespace vorpel
