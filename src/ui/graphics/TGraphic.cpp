/*
 * Holds the texture of a graphic that makes its own mesh, and marks the material dirty when
 * another texture is set. `MainTexture` answers with that texture, or with plain white so that
 * there is always one to draw with.
 */
#include "ui/graphics/TGraphic.h"

namespace vorpel {

void TGraphic::Describe(Class<TGraphic, Graphic>& c) {
    c.Doc(
        "A base for graphics that make their own mesh: it carries a texture and a shared material, and draws nothing "
        "itself.");
    c.Field<&TGraphic::alphaTex>("_alphaTex", Authored)
        .Doc("A texture whose red channel is the picture's alpha, for pictures stored without one.");
    c.Property<&TGraphic::GetTexture, &TGraphic::SetTexture>("_texture", Authored)
        .Doc("The texture it draws with; unset, plain white.");
}
VORPEL_REGISTER(TGraphic);

void TGraphic::SetTexture(Ref<Texture> value) {
    // Setting the same texture again costs no material update.
    if (value == texture) return;
    texture = std::move(value);
    SetMaterialDirty();
}

Ref<Texture> TGraphic::MainTexture() {
    if (texture) return texture;
    return Texture2D::White();
}

} // namespace vorpel
