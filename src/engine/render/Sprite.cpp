/*
 * Checks the rectangle that a sprite cuts from its texture and turns its pixel measures into
 * texture coordinates. `Create` refuses an area outside the texture and stores the pivot in
 * pixels; the script's `Create` goes through it and then sets the scale and border. `OuterUV` and
 * `InnerUV` work from the fields at each call, so a changed field shows in the next result.
 */
#include "engine/render/Sprite.h"

namespace vorpel {
namespace {

/// `edges` are left, bottom, right and top, in pixels of the texture.
Vector4 ToUV(const Vector4& edges, const Ref<Texture2D>& texture) {
    // The size stands twice so that left and right are divided by the width, bottom and top by the
    // height. Edges 16, 32, 48, 64 in a texture of 64 by 128 give 0.25, 0.25, 0.75, 0.5. Without a
    // texture the whole range from 0 to 1 is used.
    return texture ? edges / Vector4(texture->Size(), texture->Size()) : Vector4(0, 0, 1, 1);
}

} // namespace

void Sprite::Describe(Class<Sprite, Object>& c) {
    c.Doc("A rectangle of a texture, with what images need to lay it out. Everything is in pixels of the texture.");
    c.StaticMethod("Create",
                   [](Texture2D& texture, const Rect& area, Vector2 pivot, float perUnit, Vector4 edges) {
                       const Ref<Sprite> sprite = Create(&texture, area, pivot);
                       sprite->pixelsPerUnit = perUnit;
                       sprite->border = edges;
                       return sprite;
                   })
        .Defaults(Vector2(0.5f), defaultPixelsPerUnit, Vector4())
        .Doc("texture, rect, pivot, pixelsPerUnit, border",
             "A sprite of the pixels `rect` of `texture` about `pivot`, 0 to 1 across it (the centre if left "
             "out); `border` is left, bottom, right, top.");
    c.Field<&Sprite::texture>("texture", Authored | Readable)
        .Doc("The texture that holds its picture, perhaps among others in an atlas.");
    c.Field<&Sprite::alphaTexture>("alphaTexture", Authored | Scripted)
        .Doc(
            "For a sprite stored split, its alpha channel as a grey picture beside `texture`; nil for one stored "
            "whole.");
    c.Field<&Sprite::textureRect>("textureRect", Authored | Readable)
        .Doc("Where its picture lies in `texture`, in pixels from the bottom left, without the trimmed `padding`.");
    c.Field<&Sprite::pivot>("pivot", Authored | Readable)
        .Doc("The point it is placed and turned about, in pixels from the bottom left of the padded picture.");
    c.Field<&Sprite::border>("border", Authored | Readable)
        .Doc("Left, bottom, right and top edges in pixels that a sliced image keeps as they are and does not stretch.");
    c.Field<&Sprite::padding>("padding", Authored | Readable)
        .Doc(
            "Left, bottom, right and top: the transparent edges in pixels trimmed from the picture when it was "
            "packed.");
    c.Field<&Sprite::pixelsPerUnit>("pixelsPerUnit", Authored | Readable)
        .Doc("How many of its pixels make one unit of the world, 100 at first; an image scales it by 100 over this.");
    c.Property("rect", [](Sprite& self) {
         // `Vector2(padding)` takes left and bottom. A `textureRect` of 30 by 40 at (10, 20) with
         // padding 2, 3, 4, 5 gives a corner of (8, 17) and a size of 36 by 48.
         const Vector2 corner = self.textureRect.Min() - Vector2(self.padding);
         return Rect::Between(corner, corner + self.Size());
     }).Doc("The padded picture's rectangle in the texture's pixels: `textureRect` grown by the `padding`.");
}
VORPEL_REGISTER_ENGINE(Sprite);

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, const Rect& area, Vector2 relativePivot) {
    // An empty area fails too, since both sides must be above 0. `texture` must not be null, as
    // its size is read here.
    const bool isInside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                          area.XMax() <= texture->Size().x && area.YMax() <= texture->Size().y;
    if (!isInside) throw Error("The sprite's rectangle does not lie inside the texture \"{}\"", texture->Name());
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->texture = std::move(texture);
    sprite->textureRect = area;
    // From a share to pixels: (0.5, 0.5) of an area of 32 by 16 becomes (16, 8).
    sprite->pivot = relativePivot * area.Size();
    return sprite;
}

Vector4 Sprite::OuterUV() const {
    return ToUV({textureRect.Min(), textureRect.Max()}, texture);
}

Vector4 Sprite::InnerUV() const {
    // The border counts from the edge of the padded picture, but `textureRect` has lost the
    // padding, so what remains inside is the difference. A border of 10 over a padding of 4 moves
    // the edge by 6; one of 2 over 5 gives 0 rather than moving it outwards. The signs turn right
    // and top inwards.
    const Vector4 inset = glm::max(border - padding, 0.0f) * Vector4(1, 1, -1, -1);
    return ToUV(Vector4(textureRect.Min(), textureRect.Max()) + inset, texture);
}

} // namespace vorpel
