#include "engine/font/BitmapFont.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {

void BitmapGlyph::Describe(Class<BitmapGlyph>& c) {
    c.Field<&BitmapGlyph::id>("id", Authored);
    c.Field<&BitmapGlyph::uv>("uv", Authored);
    c.Field<&BitmapGlyph::vert>("vert", Authored);
    c.Field<&BitmapGlyph::advance>("advance", Authored);
}

void BitmapFont::Describe(Class<BitmapFont, Font>& c) {
    c.Field<&BitmapFont::texture>("texture", Authored | Scripted);
    c.Field<&BitmapFont::size>("size", Authored);
    c.Field<&BitmapFont::ascent>("ascent", Authored);
    c.Field<&BitmapFont::descent>("descent", Authored);
    c.Property<&BitmapFont::Glyphs, &BitmapFont::SetGlyphs>("glyphs", Authored);
}

VORPEL_REGISTER_ENGINE(BitmapFont);

LineMetrics BitmapFont::Metrics(int pixelSize) {
    return {ascent * Scale(pixelSize), descent * Scale(pixelSize)};
}

Glyph BitmapFont::Find(GlyphKey key) {
    const int id = static_cast<int>(key.character);
    const auto glyph = std::ranges::lower_bound(glyphs, id, {}, &BitmapGlyph::id);
    if (glyph == glyphs.end() || glyph->id != id) return {};
    const float scale = Scale(key.size);
    return {glyph->advance * scale, Rect::Between(glyph->vert.Min() * scale, glyph->vert.Max() * scale), glyph->uv};
}

void BitmapFont::SetGlyphs(std::vector<BitmapGlyph> table) {
    glyphs = std::move(table);
    std::ranges::stable_sort(glyphs, {}, &BitmapGlyph::id);
}

} // namespace vorpel
