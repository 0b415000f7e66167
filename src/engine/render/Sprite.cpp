#include "engine/render/Sprite.h"

namespace vorpel {
namespace {

/// `edges` are left, bottom, right and top, in pixels of the texture.
Vector4 ToUV(const Vector4& edges, const Ref<Texture2D>& texture) {
    return texture ? edges / Vector4(texture->Size(), texture->Size()) : Vector4(0, 0, 1, 1);
}

} // namespace

void Sprite::Describe(Class<Sprite, Object>& c) {
    c.StaticMethod("Create", [](Texture2D& texture, const Rect& area, Vector2 pivot, float perUnit, Vector4 edges) {
         const Ref<Sprite> sprite = Create(&texture, area, pivot);
         sprite->pixelsPerUnit = perUnit;
         sprite->border = edges;
         return sprite;
     }).Defaults(Vector2(0.5f), defaultPixelsPerUnit, Vector4());
    c.Field<&Sprite::texture>("texture", Authored | Readable);
    c.Field<&Sprite::alphaTexture>("alphaTexture", Authored | Scripted);
    c.Field<&Sprite::textureRect>("textureRect", Authored | Readable);
    c.Field<&Sprite::pivot>("pivot", Authored | Readable);
    c.Field<&Sprite::border>("border", Authored | Readable);
    c.Field<&Sprite::padding>("padding", Authored | Readable);
    c.Field<&Sprite::pixelsPerUnit>("pixelsPerUnit", Authored | Readable);
    c.Property("rect", [](Sprite& self) {
        const Vector2 corner = self.textureRect.Min() - Vector2(self.padding);
        return Rect::Between(corner, corner + self.Size());
    });
}
VORPEL_REGISTER_ENGINE(Sprite);

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, const Rect& area, Vector2 relativePivot) {
    const bool isInside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                          area.XMax() <= texture->Size().x && area.YMax() <= texture->Size().y;
    if (!isInside) throw Error("The sprite's rectangle does not lie inside the texture \"{}\"", texture->Name());
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->texture = std::move(texture);
    sprite->textureRect = area;
    sprite->pivot = relativePivot * area.Size();
    return sprite;
}

Vector4 Sprite::OuterUV() const {
    return ToUV({textureRect.Min(), textureRect.Max()}, texture);
}

Vector4 Sprite::InnerUV() const {
    const Vector4 inset = glm::max(border - padding, 0.0f) * Vector4(1, 1, -1, -1);
    return ToUV(Vector4(textureRect.Min(), textureRect.Max()) + inset, texture);
}

} // namespace vorpel
