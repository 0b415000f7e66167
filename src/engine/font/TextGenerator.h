#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/font/Markup.h"
#include "engine/font/TextSettings.h"

namespace vorpel {

class Font;

/// What one UTF-16 unit draws. For an invisible unit the area is a point: the pen, on the baseline.
struct TextQuad {
    Rect area;
    Rect uv;
    Color32 color;
    float pen = 0; ///< Where a caret before the unit stands.
};

struct TextLine {
    size_t start = 0; ///< Its first unit, counting markup.
    size_t end = 0;
    float width = 0; ///< Without the spaces at its end.
    float top = 0;
    LineMetrics metrics;
};

/// Lays text out in a rectangle, in pixels from the rectangle's pivot. Glyphs lie on whole pixels. Once its buffers
/// are warm and the font knows the glyphs, it allocates nothing.
class TextGenerator {
public:
    void Populate(std::u16string_view text, Font& font, const TextSettings& settings);

    /// The width of the widest line when nothing wraps. Measuring forgets the last layout.
    float PreferredWidth(std::u16string_view text, Font& font, TextSettings settings);

    /// The height of all the lines.
    float PreferredHeight(std::u16string_view text, Font& font, TextSettings settings);

    void Clear();

    /// One for each unit that truncation has left, white space and markup included, and one for the end of the text.
    std::span<const TextQuad> Quads() const { return quads; }

    /// The same without the end of the text.
    std::span<const TextQuad> VisibleQuads() const { return Quads().first(quads.empty() ? 0 : quads.size() - 1); }

    std::span<const TextLine> Lines() const { return lines; }

private:
    struct Cell {
        GlyphKey key; ///< Its character is 0 for markup and the like, which line breaking looks past.
        Color32 color;
        float advance = 0;
    };

    void Measure(std::u16string_view text, Font& font, const TextSettings& settings);
    void AddCells(std::u16string_view text, const TextLook& look, Font& font, float scale);
    void BreakLines(Font& font, const TextSettings& settings);
    size_t FindLineEnd(size_t start, float room) const;
    TextLine MeasureLine(size_t start, size_t end, Font& font, int emptySize) const;
    float Height() const;
    void RequestGlyphs(Font& font);
    void PlaceLines(Font& font, const TextSettings& settings);

    Markup markup;
    std::vector<Cell> cells;
    std::vector<GlyphKey> requested;
    std::vector<TextLine> lines;
    std::vector<TextQuad> quads;
};

} // namespace vorpel
