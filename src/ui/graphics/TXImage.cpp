#include "ui/graphics/TXImage.h"

namespace vorpel {

void TXImage::Describe(Class<TXImage, UIImage>& c) {
    DescribePicture(c);
    c.Field<&TXImage::flipLR>("flipLR", Authored | Scripted);
    c.Field<&TXImage::flipBT>("flipBT", Authored | Scripted);
    c.Method<&TXImage::SetSprite>("SetSprite");
}
VORPEL_REGISTER(TXImage);

void TXImage::SetSprite(const Ref<Sprite>& value) {
    UIImage::SetSprite(value);
    if (value) SetAlphaTex(value->alphaTexture);
}

void TXImage::Awake() {
    if (GetSprite()) alphaTex = GetSprite()->alphaTexture;
    ControlledPicture::Awake();
}

void TXImage::OnPopulateMesh(VertexBuffer& vh) {
    ControlledPicture::OnPopulateMesh(vh);
    if (flipLR) TEffectUtils::AddFlipLR(rectTransform(), vh);
    if (flipBT) TEffectUtils::AddFlipBT(rectTransform(), vh);
}

} // namespace vorpel
