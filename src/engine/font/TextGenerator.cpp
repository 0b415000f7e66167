/*
 * Turns text into one quad for each UTF-16 unit of the lines that fit, and a last quad for the
 * caret at the end. Populate runs its steps in a fixed order: Measure fills the cells, BreakLines
 * groups them into lines, RequestGlyphs asks the font for what those lines draw, and PlaceLines
 * makes the quads. The steps share their results through the member vectors, which Measure clears
 * first. Upwards is positive, so line tops fall from 0 until PlaceLines shifts them into the
 * rectangle. The two Preferred methods stop after line breaking, leave no quads and answer in
 * pixels.
 */
#include "engine/font/TextGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/base/Utf.h"
#include "engine/font/Font.h"
#include "engine/font/LineBreaking.h"

namespace vorpel {
namespace {

constexpr float spacesPerTab = 4;

// A rectangle made to the preferred size must hold the text, whatever rounding did on the way to units and back.
constexpr float tolerance = 0.01f;

// A size of 14 at 1.5 pixels per unit gives 21. The lower bound keeps a tiny scale from asking for
// a glyph of size 0.
int PixelSize(int size, float pixelsPerUnit) {
    return Clamp(RoundToInt(static_cast<float>(size) * pixelsPerUnit), 1, largestGlyphSize);
}

bool IsDrawn(char32_t character) {
    return character > ' ' && character != ideographicSpace;
}

float Advance(Font& font, GlyphKey key) {
    switch (key.character) {
        case 0:
        case '\n': return 0;
        // The key carries only the size, so a tab is as wide in bold text as in plain.
        case '\t': return spacesPerTab * font.Find({' ', key.size}).advance;
        case ideographicSpace: return static_cast<float>(key.size); // A square, in every font.
        default: return font.Find(key).advance;
    }
}

float WholePixel(float position) {
    return std::floor(position + 0.5f);
}

} // namespace

void TextGenerator::Populate(std::u16string_view text, Font& font, const TextSettings& settings) {
    Measure(text, font, settings);
    BreakLines(font, settings);
    RequestGlyphs(font);
    PlaceLines(font, settings);
}

float TextGenerator::PreferredWidth(std::u16string_view text, Font& font, TextSettings settings) {
    settings.style.horizontalOverflow = HorizontalWrapMode::Overflow;
    PreferredHeight(text, font, settings);
    // PreferredHeight lifts the height limit, so even empty text has left one line here; the
    // maximum of no lines would be undefined.
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

float TextGenerator::PreferredHeight(std::u16string_view text, Font& font, TextSettings settings) {
    settings.style.verticalOverflow = VerticalWrapMode::Overflow;
    Measure(text, font, settings);
    BreakLines(font, settings);
    return Height();
}

void TextGenerator::Clear() {
    cells.clear();
    lines.clear();
    quads.clear();
}

void TextGenerator::Measure(std::u16string_view text, Font& font, const TextSettings& settings) {
    Clear();
    const TextLook plain{settings.style.fontSize, ToColor32(settings.color), IsBold(settings.style.fontStyle),
                         IsItalic(settings.style.fontStyle)};
    const TextRun whole{text.size(), plain};
    for (const TextRun& run : settings.style.supportRichText ? markup.Parse(text, plain) : std::span(&whole, 1)) {
        if (run.isTag) {
            cells.resize(run.end, {.color = run.look.color});
        } else {
            // Each run fills the cells up to its end, so the number of cells is also the place
            // where the next run starts.
            AddCells(text.substr(cells.size(), run.end - cells.size()), run.look, font, settings.pixelsPerUnit);
        }
    }
}

void TextGenerator::AddCells(std::u16string_view text, const TextLook& look, Font& font, float scale) {
    const size_t first = cells.size();
    cells.resize(first + text.size(), {{0, PixelSize(look.size, scale), look.bold, look.italic}, look.color});
    for (size_t at = 0; at < text.size();) {
        Cell& cell = cells[first + at]; // The second unit of a pair stays invisible.
        const char32_t character = NextCharacter(text, at);
        // An unprinted character keeps the key 0 and takes no room; a line break is kept because
        // FindLineEnd looks for it.
        if (character == '\n' || !IsUnprinted(character)) cell.key.character = character;
        cell.advance = Advance(font, cell.key);
    }
}

void TextGenerator::BreakLines(Font& font, const TextSettings& settings) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    const Vector2 room = settings.extents * settings.pixelsPerUnit + tolerance;
    const float width = settings.style.horizontalOverflow == HorizontalWrapMode::Wrap ? room.x : endless;
    const float height = settings.style.verticalOverflow == VerticalWrapMode::Truncate ? room.y : endless;
    const int plainSize = PixelSize(settings.style.fontSize, settings.pixelsPerUnit);

    float top = 0;
    for (size_t start = 0;;) {
        TextLine line = MeasureLine(start, FindLineEnd(start, width), font, plainSize);
        line.top = top;
        if (line.metrics.Height() - top > height) return;
        lines.push_back(line);

        // A break at the very end of the text opens one more, empty line, where the caret can
        // stand. The first test keeps empty text from reading before the first cell.
        const bool endsInBreak = line.end > start && cells[line.end - 1].key.character == '\n';
        if (line.end == cells.size() && !endsInBreak) return;
        top -= WholePixel(line.metrics.Height() * settings.style.lineSpacing);
        start = line.end;
    }
}

/// A word wider than the line breaks where it must; a line holds at least one glyph.
size_t TextGenerator::FindLineEnd(size_t start, float room) const {
    float pen = 0;
    size_t lastChance = start;
    char32_t before = 0;
    for (size_t index = start; index < cells.size(); ++index) {
        const char32_t character = cells[index].key.character;
        if (character == '\n') return index + 1;
        if (character == 0) continue;
        // The chance lies at the next visible character, so spaces and markup in between stay on
        // the earlier line.
        if (before != 0 && MayBreakBetween(before, character)) lastChance = index;
        pen += cells[index].advance;
        const bool overflows = pen > room && cells[index].advance > 0 && !IsHangingSpace(character);
        // With advances of 10 and room for 25, "ab cd" breaks before the "c", as the space may
        // hang over; "abcd" has no chance and breaks at index 2.
        if (overflows && before != 0) return lastChance > start ? lastChance : index;
        before = character;
    }
    return cells.size();
}

TextLine TextGenerator::MeasureLine(size_t start, size_t end, Font& font, int emptySize) const {
    TextLine line{start, end};
    float pen = 0;
    int size = 0;
    for (const Cell& cell : std::span(cells).subspan(start, end - start)) {
        pen += cell.advance;
        if (cell.advance == 0) continue;
        size = std::max(size, cell.key.size);
        if (!IsHangingSpace(cell.key.character)) line.width = pen;
    }
    // A line without any advance, such as one holding only a line break, takes its height from the
    // plain size.
    line.metrics = font.Metrics(size > 0 ? size : emptySize);
    return line;
}

// Right only before PlaceLines moves the tops, as it counts from a first top of 0.
float TextGenerator::Height() const {
    return lines.empty() ? 0 : lines.back().metrics.Height() - lines.back().top;
}

void TextGenerator::RequestGlyphs(Font& font) {
    requested.clear();
    for (const Cell& cell : std::span(cells).first(lines.empty() ? 0 : lines.back().end)) {
        if (IsDrawn(cell.key.character)) requested.push_back(cell.key);
    }
    font.Request(requested);
}

void TextGenerator::PlaceLines(Font& font, const TextSettings& settings) {
    const Vector2 size = settings.extents * settings.pixelsPerUnit;
    const Vector2 share = AnchorPivot(settings.style.alignment);
    const Vector2 anchor = size * (share - settings.pivot);
    // For a rectangle of 200 by 100 with its pivot in the middle, an upper anchor puts the top at
    // 50, and a lower one at -50 plus the height of the block.
    const float top = WholePixel(anchor.y + Height() * (1 - share.y));

    Vector2 pen(anchor.x, top);
    for (TextLine& line : lines) {
        line.top += top;
        pen = {WholePixel(anchor.x - line.width * share.x), line.top - line.metrics.ascent};
        for (const Cell& cell : std::span(cells).subspan(line.start, line.end - line.start)) {
            const Glyph glyph = IsDrawn(cell.key.character) ? font.Find(cell.key) : Glyph{};
            // A glyph without a picture gets an empty box, which shrinks its area to the pen.
            const Rect box = glyph.uv.width != 0 ? glyph.box : Rect{};
            quads.push_back({{pen.x + box.x, pen.y + box.y, box.width, box.height}, glyph.uv, cell.color, pen.x});
            pen.x += cell.advance;
        }
    }
    // The pen stands after the last cell, or at the anchor when no line was kept.
    quads.push_back({.area = {pen.x, pen.y}, .pen = pen.x});
}

} // namespace vorpel
