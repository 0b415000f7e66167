/*
 * Draws one quad over the whole rectangle, cut from a texture by `uvRect`; the setters mark what
 * has to be redone, and the base graphic then gets the picture from `MainTexture` and the quad
 * from `OnPopulateMesh`.
 */
#include "engine/toolkit/graphics/RawImage.h"

namespace vorpel {

void RawImage::Describe(Class<RawImage, Graphic>& c) {
    c.Doc(
        "Shows a texture, or a part of it, stretched over its rectangle; without one a plain rectangle in its colour.");
    c.Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture", Authored | Scripted)
        .Doc("The texture it shows, such as a render target or a downloaded picture; nil draws plain white.");
    c.Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect", Authored | Scripted)
        .Doc(
            "The part of the texture shown, in texture coordinates from (0, 0) bottom left; the whole, 0, 0, 1, 1, by "
            "default.");
}
VORPEL_REGISTER_TOOLKIT(RawImage);

void RawImage::SetTexture(Ref<Texture> value) {
    if (texture == value) return;
    texture = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

Ref<Texture> RawImage::MainTexture() {
    return texture ? texture : Graphic::MainTexture();
}

void RawImage::SetNativeSize() {
    // A 256 by 128 texture with a `uvRect` 0.5 wide and 1 high gives 128 by 128. Halves go to the
    // even number, so 50.5 becomes 50; without a texture the size stays.
    if (texture) TakeSize(glm::roundEven(texture->Size() * uvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexBuffer& vh) {
    vh.AddQuad(rectTransform().GetRect(), ToColor32(GetColor()), uvRect);
}

} // namespace vorpel
