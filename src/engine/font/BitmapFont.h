#pragma once

#include <vector>

#include "engine/font/Font.h"

namespace vorpel {

/// A glyph of a bitmap font, in the pixels of its picture.
struct BitmapGlyph {
    static void Describe(Class<BitmapGlyph>& c);

    int id = 0; ///< Its code point.
    Rect uv;
    Rect vert; ///< From the pen on the baseline, with y upwards.
    float advance = 0;
};

/// A font whose glyphs are ready-made pictures. It has no bold or italic, and leaves out what it lacks.
class BitmapFont : public Font {
public:
    static void Describe(Class<BitmapFont, Font>& c);

    LineMetrics Metrics(int pixelSize) override;
    Glyph Find(GlyphKey key) override;
    Ref<Texture2D> GetTexture() override { return texture; }

    const std::vector<BitmapGlyph>& Glyphs() const { return glyphs; }
    void SetGlyphs(std::vector<BitmapGlyph> table);

    Ref<Texture2D> texture;
    float size = 0; ///< The font size at which the pictures have their own size.
    float ascent = 0;
    float descent = 0;

private:
    float Scale(int pixelSize) const { return DivideOr(static_cast<float>(pixelSize), size, 1); }

    std::vector<BitmapGlyph> glyphs; ///< By id.
};

} // namespace vorpel
