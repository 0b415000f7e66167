#include "engine/toolkit/graphics/RawImage.h"

namespace vorpel {

void RawImage::Describe(Class<RawImage, Graphic>& c) {
    c.Property<&RawImage::GetTexture, &RawImage::SetTexture>("texture", Authored | Scripted);
    c.Property<&RawImage::UvRect, &RawImage::SetUvRect>("uvRect", Authored | Scripted);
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
    if (texture) TakeSize(glm::roundEven(texture->Size() * uvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexBuffer& vh) {
    vh.AddQuad(rectTransform().GetRect(), ToColor32(GetColor()), uvRect);
}

} // namespace vorpel
