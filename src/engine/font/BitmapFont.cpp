/*
 * Supplies line metrics and glyphs from a table of ready-made pictures, scaled from the authored
 * size to the one asked for. Find searches the table by halves and so needs it sorted by id, which
 * SetGlyphs sees to; whatever fills the table must go through that setter.
 */
#include "engine/font/BitmapFont.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {

void BitmapGlyph::Describe(Class<BitmapGlyph>& c) {
    c.Doc("A glyph of a bitmap font: where its picture lies in the texture and where it is drawn from the pen.");
    c.Field<&BitmapGlyph::id>("id", Authored).Doc("The code point it draws, such as 65 for \"A\".");
    c.Field<&BitmapGlyph::uv>("uv", Authored)
        .Doc("Its picture in the font's texture, in texture coordinates from 0 to 1.");
    c.Field<&BitmapGlyph::vert>("vert", Authored)
        .Doc("Where the picture is drawn at the font's `size`, in pixels from the pen on the baseline, y upwards.");
    c.Field<&BitmapGlyph::advance>("advance", Authored)
        .Doc("How far the pen moves on after it at the font's `size`, in pixels.");
}

void BitmapFont::Describe(Class<BitmapFont, Font>& c) {
    c.Doc("A font whose glyphs are ready-made pictures, scaled to the size asked for. It has no bold or italic.");
    c.Field<&BitmapFont::texture>("texture", Authored | Scripted).Doc("The picture that holds every glyph.");
    c.Field<&BitmapFont::size>("size", Authored)
        .Doc("The font size at which the glyphs have their authored size; at twice it they are drawn twice as large.");
    c.Field<&BitmapFont::ascent>("ascent", Authored)
        .Doc("How far a line reaches above its baseline at `size`, in pixels.");
    c.Field<&BitmapFont::descent>("descent", Authored)
        .Doc("How far a line reaches below its baseline at `size`, in pixels, as a positive number.");
    // A property instead of a plain field, so that an assigned table passes through SetGlyphs and
    // gets sorted.
    c.Property<&BitmapFont::Glyphs, &BitmapFont::SetGlyphs>("glyphs", Authored)
        .Doc("Its glyphs, in any order; a character without one is left out of the text.");
}

VORPEL_REGISTER_ENGINE(BitmapFont);

LineMetrics BitmapFont::Metrics(int pixelSize) {
    return {ascent * Scale(pixelSize), descent * Scale(pixelSize)};
}

Glyph BitmapFont::Find(GlyphKey key) {
    const int id = static_cast<int>(key.character);
    const auto glyph = std::ranges::lower_bound(glyphs, id, {}, &BitmapGlyph::id);
    // The search stops at the first id that is not smaller. With glyphs 65 and 70, asking for 66
    // lands on 70, so the id must be compared before use.
    if (glyph == glyphs.end() || glyph->id != id) return {};
    const float scale = Scale(key.size);
    // The texture coordinates are shares of the texture and stay unscaled, unlike the advance and
    // the drawn rectangle.
    return {glyph->advance * scale, Rect::Between(glyph->vert.Min() * scale, glyph->vert.Max() * scale), glyph->uv};
}

void BitmapFont::SetGlyphs(std::vector<BitmapGlyph> table) {
    glyphs = std::move(table);
    // Stable, so that among glyphs with the same id the one listed first stays first, and that is
    // the one Find returns.
    std::ranges::stable_sort(glyphs, {}, &BitmapGlyph::id);
}

} // namespace vorpel
