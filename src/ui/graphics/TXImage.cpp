/*
 * Keeps a sprite image's alpha texture in step with its sprite and mirrors the finished mesh for
 * half pictures. `SetSprite` covers changes and `Awake` the authored sprite.
 */
#include "ui/graphics/TXImage.h"

namespace vorpel {

void TXImage::Describe(Class<TXImage, UIImage>& c) {
    c.Doc("A sprite image that shares materials, greys out, is clipped by pixel masks and can mirror a half picture.");
    DescribePicture(c);
    c.Field<&TXImage::flipLR>("flipLR", Authored | Scripted)
        .Doc(
            "The sprite is the left half: it is squeezed into the left and mirrored into the right at the next "
            "rebuild.");
    c.Field<&TXImage::flipBT>("flipBT", Authored | Scripted)
        .Doc(
            "The sprite is the bottom half: it is squeezed into the bottom and mirrored into the top at the next "
            "rebuild.");
    c.Method<&TXImage::SetSprite>("SetSprite")
        .Doc(
            "value",
            "Shows the sprite `value` and takes its alpha texture; nil clears the sprite and keeps the alpha texture.");
}
VORPEL_REGISTER(TXImage);

void TXImage::SetSprite(const Ref<Sprite>& value) {
    UIImage::SetSprite(value);
    if (value) SetAlphaTex(value->alphaTexture);
}

void TXImage::Awake() {
    // The authored sprite may never have passed through `SetSprite`, so its alpha texture is put
    // in place before the base wakes.
    if (GetSprite()) alphaTex = GetSprite()->alphaTexture;
    ControlledPicture::Awake();
}

void TXImage::OnPopulateMesh(VertexBuffer& vh) {
    ControlledPicture::OnPopulateMesh(vh);
    // The flips work on the vertices that the base has just made, so they come after it. With both
    // set, the second mirrors the result of the first, and the sprite serves as the bottom left
    // quarter.
    if (flipLR) TEffectUtils::AddFlipLR(rectTransform(), vh);
    if (flipBT) TEffectUtils::AddFlipBT(rectTransform(), vh);
}

} // namespace vorpel
