/*
 * Draws text with the font and atlas texture of a `BitmapTextFont`. The font is handed to the base
 * text when it is set or as the text wakes, while the texture is looked up at each call of
 * `MainTexture`.
 */
#include "ui/text/BitmapText.h"

namespace vorpel {

void BitmapTextFont::Describe(Class<BitmapTextFont, Behaviour>& c) {
    c.Doc("Pairs a font with the sprite that its glyphs are cut from, for `BitmapText` to draw with.");
    c.Field<&BitmapTextFont::fontAtlas>("fontAtlas", Authored).Doc("The sprite whose texture holds the glyphs.");
    c.Field<&BitmapTextFont::font>("font", Authored).Doc("The font whose glyph boxes and advances lay the text out.");
}

void BitmapText::Describe(Class<BitmapText, Text>& c) {
    c.Doc(
        "A plain toolkit text that takes its font and its texture from a `BitmapTextFont`; without one it draws "
        "nothing.");
    c.Field<&BitmapText::m_bitmapFont>("m_bitmapFont", Authored)
        .Doc("The bitmap font it draws with; its font is taken as the text wakes.");
}

VORPEL_REGISTER(BitmapTextFont);
VORPEL_REGISTER(BitmapText);

void BitmapText::SetBitmapFont(Ref<BitmapTextFont> bfont) {
    if (bfont == m_bitmapFont) return;
    m_bitmapFont = std::move(bfont);
    // Without a bitmap font the text's font is cleared too, so no earlier font stays behind.
    SetFont(m_bitmapFont ? m_bitmapFont->font : nullptr);
    SetMaterialDirty();
    UpdateGeometry();
}

Ref<Texture> BitmapText::MainTexture() {
    // Null when either the bitmap font or its atlas is absent.
    return m_bitmapFont && m_bitmapFont->fontAtlas ? m_bitmapFont->fontAtlas->texture : nullptr;
}

void BitmapText::Awake() {
    Text::Awake();
    // An authored bitmap font does not pass through `SetBitmapFont`, and the constructor left the
    // font null.
    if (m_bitmapFont) SetFont(m_bitmapFont->font);
}

} // namespace vorpel
