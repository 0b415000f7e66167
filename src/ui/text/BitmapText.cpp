#include "ui/text/BitmapText.h"

namespace vorpel {

void BitmapTextFont::Describe(Class<BitmapTextFont, Behaviour>& c) {
    c.Field<&BitmapTextFont::fontAtlas>("fontAtlas", Authored);
    c.Field<&BitmapTextFont::font>("font", Authored);
}

void BitmapText::Describe(Class<BitmapText, Text>& c) {
    c.Field<&BitmapText::m_bitmapFont>("m_bitmapFont", Authored);
}

VORPEL_REGISTER(BitmapTextFont);
VORPEL_REGISTER(BitmapText);

void BitmapText::SetBitmapFont(Ref<BitmapTextFont> bfont) {
    if (bfont == m_bitmapFont) return;
    m_bitmapFont = std::move(bfont);
    SetFont(m_bitmapFont ? m_bitmapFont->font : nullptr);
    SetMaterialDirty();
    UpdateGeometry();
}

Ref<Texture> BitmapText::MainTexture() {
    return m_bitmapFont && m_bitmapFont->fontAtlas ? m_bitmapFont->fontAtlas->texture : nullptr;
}

void BitmapText::Awake() {
    Text::Awake();
    if (m_bitmapFont) SetFont(m_bitmapFont->font);
}

} // namespace vorpel
