#include "ui/graphics/TGraphic.h"

namespace vorpel {

void TGraphic::Describe(Class<TGraphic, Graphic>& c) {
    c.Field<&TGraphic::alphaTex>("_alphaTex", Authored);
    c.Property<&TGraphic::GetTexture, &TGraphic::SetTexture>("_texture", Authored);
}
VORPEL_REGISTER(TGraphic);

void TGraphic::SetTexture(Ref<Texture> value) {
    if (value == texture) return;
    texture = std::move(value);
    SetMaterialDirty();
}

Ref<Texture> TGraphic::MainTexture() {
    if (texture) return texture;
    return Texture2D::White();
}

} // namespace vorpel
