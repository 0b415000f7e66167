#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/graphics/Text.h"

namespace vorpel {

/// Pairs a font with the sprite that its glyphs are cut from.
class BitmapTextFont : public Behaviour {
public:
    static void Describe(Class<BitmapTextFont, Behaviour>& c);

    Ref<Sprite> fontAtlas;
    Ref<Font> font;
};

/// A plain toolkit text that takes its font and its texture from a `BitmapTextFont`.
class BitmapText : public Text {
public:
    static void Describe(Class<BitmapText, Text>& c);

    BitmapText() { SetFont(nullptr); }

    /// Rebuilds the mesh at once.
    void SetBitmapFont(Ref<BitmapTextFont> bfont);

    Ref<Texture> MainTexture() override;
    void Awake() override;

private:
    Ref<BitmapTextFont> m_bitmapFont;
};

} // namespace vorpel
