/*
 * Turns tagged text into a mesh with one quad for each UTF-16 unit left after the tags are parsed.
 * Build places the glyphs as if each line began at the origin and notes which units belong to
 * which line, then recolours the tagged spans and moves each line into the rectangle. Those two
 * later passes find a unit's corners by multiplying its index by four, so even a line break must
 * add a quad. Measure applies the same wrap rule without a mesh. Both replace the parsed tags, so
 * the tags belong to whichever ran last.
 */
#include "ui/text/sdf/SDFLayout.h"

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {
namespace {

constexpr size_t cornersPerUnit = 4;
// In the glyph's own units, added before scaling: at a scale of 0.5 the top of an italic glyph
// leans 4 to the right.
constexpr float italicSlant = 8;
constexpr float widthMargin = 5;
constexpr float fontSizePerNormal = 100;

// GlyphFor hands this out by reference, so it has to outlive the call.
constexpr SDFCharInfo noGlyph;

bool IsLineBreak(char16_t unit) {
    return unit == '\n' || unit == '\r';
}

// The result is in final units and must not be scaled again. The half is an integer division: at
// size 15 a space is 7 wide, a tab 30. White space not named here takes no room.
float BlankWidth(char16_t unit, int fontSize) {
    const int halfSize = fontSize / 2;
    switch (unit) {
        case '\t': return 2 * static_cast<float>(fontSize);
        case ' ': return static_cast<float>(halfSize);
        case ideographicSpace: return static_cast<float>(fontSize);
        default: return 0;
    }
}

// Falls back to the glyph of "?" and then to the empty one, so callers can use the result without
// a null check.
const SDFCharInfo& GlyphFor(const SDFFont& font, char16_t unit) {
    const SDFCharInfo* glyph = font.Find(unit);
    if (!glyph && !SDFFont::IsWhiteSpace(unit)) glyph = font.Find('?');
    return glyph ? *glyph : noGlyph;
}

/// A narrow "1" would crowd the word that follows it, so there it takes the room of a "2".
float Advance(const SDFFont& font, const SDFCharInfo& glyph, std::u16string_view rest) {
    // The rest must not be empty. In "1a" the "1" gets the advance of "2"; in "12", or at the very
    // end of the text, it keeps its own. The result is still unscaled.
    const bool endsNumber = rest[0] == '1' && rest.size() > 1 && (rest[1] < '0' || rest[1] > '9');
    const SDFCharInfo* wider = endsNumber ? font.Find('2') : nullptr;
    return wider ? wider->advance : glyph.advance;
}

float RightEdge(const SDFFont& font, const SDFCharInfo& glyph, float scale) {
    return scale * (glyph.vert.XMax() + font.sOffset.x);
}

/// The shader learns the font size from the normal, and the point size from the third texture coordinate.
Vertex MakeCorner(const Vector3& position, Color32 color, const Vector3& uv, const SDFGenerateInfo& info) {
    return {.position = position,
            .normal = {0, 0, static_cast<float>(info.fontSize) / fontSizePerNormal},
            .tangent = Vector4(0),
            .color = color,
            .uv0 = Vector4(uv, 0)};
}

// The four corners coincide, so nothing shows, but the unit keeps its place in the mesh.
void AddBlank(Geometry& mesh, const Vector3& position, const SDFGenerateInfo& info) {
    const Vertex corner = MakeCorner(position, {}, {}, info);
    mesh.AddQuad(corner, corner, corner, corner);
}

void AddGlyph(Geometry& mesh, const SDFFont& font, const SDFCharInfo& glyph, float pen, const SDFGenerateInfo& info) {
    const float scale = font.Scale(info.fontSize);
    const auto cornerAt = [&](Vector2 place, Vector2 uv) {
        const Vector3 corner = Vector3(place, 0) + font.sOffset;
        // The gradient runs over the line's height and not the glyph's: y 0 takes the top colour,
        // and y at minus the line height the bottom one.
        const Color color = Lerp(info.top, info.bottom, DivideOr(-corner.y, font.lineHeight, 0));
        return MakeCorner(Vector3(pen, 0, 0) + scale * corner, ToColor32(color), {uv, font.pointSize}, info);
    };
    const Rect& box = glyph.vert;
    const Rect& uv = glyph.uv;
    const float slant = info.itatic ? italicSlant : 0;
    mesh.AddQuad(cornerAt(box.Min(), uv.Min()), cornerAt({box.XMax(), box.y}, {uv.XMax(), uv.y}),
                 cornerAt({box.XMax() + slant, box.YMax()}, uv.Max()),
                 cornerAt({box.x + slant, box.YMax()}, {uv.x, uv.YMax()}));
}

} // namespace

Vector2 SDFLayout::Measure(const SDFFont& font, std::u16string_view source, const SDFGenerateInfo& info) {
    tags.ParseRich(source);
    const float scale = font.Scale(info.fontSize);
    float pen = 0;
    float unwrappedPen = 0;
    float lineCount = 1;
    float width = 0;
    for (std::u16string_view rest = tags.Text(); !rest.empty(); rest.remove_prefix(1)) {
        if (IsLineBreak(rest[0])) {
            ++lineCount;
            pen = unwrappedPen = 0;
            continue;
        }
        // A blank takes only its fixed width, as it does when drawn, even where the font has a glyph for it.
        if (SDFFont::IsWhiteSpace(rest[0])) {
            pen += BlankWidth(rest[0], info.fontSize);
            unwrappedPen += BlankWidth(rest[0], info.fontSize);
            continue;
        }

        const SDFCharInfo& glyph = GlyphFor(font, rest[0]);
        // A glyph wider than the whole rectangle breaks the line even at pen 0. Build does the
        // same, so the line counts agree.
        if (info.hWrap && pen + RightEdge(font, glyph, scale) > info.rect.width) {
            ++lineCount;
            pen = 0;
        }
        // Overwritten at each glyph, so blanks after the last glyph add nothing. It counts from
        // the last line break and ignores wrapping.
        width = unwrappedPen + scale * glyph.vert.width;
        const float advance = scale * Advance(font, glyph, rest);
        pen += advance;
        unwrappedPen += advance;
    }
    return {width + widthMargin, lineCount * scale * font.lineHeight * info.lineSpace - font.sOffset.y};
}

Vector2 SDFLayout::Build(const SDFFont& font, std::u16string_view source, const SDFGenerateInfo& info, Geometry& mesh) {
    tags.ParseRich(source);
    const std::u16string_view text = tags.Text();
    const float scale = font.Scale(info.fontSize);
    // With a scaled line height of 30 and a size of 20 this is -25: the square spans -5 to -25,
    // centred on -15.
    const float foot = -(scale * font.lineHeight + static_cast<float>(info.fontSize)) / 2;
    mesh.Clear();
    // The first line claims the whole text until StartLine cuts it. An empty text gives the range
    // 0 to -1, which holds no corners.
    lines.assign(1, {0, static_cast<int>(text.size()) - 1});

    float pen = 0;
    float width = font.sOffset.x;
    for (int index = 0; index < std::ssize(text); ++index) {
        const char16_t unit = text[index];
        if (IsLineBreak(unit)) {
            AddBlank(mesh, Vector3(0), info);
            // In "ab\ncd" the lines become 0 to 1 and 3 to 4. Unit 2 is in neither, so AlignLines
            // leaves its quad at the origin.
            StartLine(index - 1, index + 1);
            pen = width = 0;
        } else if (SDFFont::IsWhiteSpace(unit)) {
            AddBlank(mesh, {pen, foot, 0}, info);
            pen += BlankWidth(unit, info.fontSize);
            width += BlankWidth(unit, info.fontSize);
        } else {
            const SDFCharInfo& glyph = GlyphFor(font, unit);
            if (!glyph.HasPicture()) Log::Error("{0} not exist!!!{0} {1}", glyph.id, ToUtf8({&unit, 1}));
            if (info.hWrap && pen + RightEdge(font, glyph, scale) > info.rect.width) {
                StartLine(index - 1, index);
                pen = 0;
            }
            AddGlyph(mesh, font, glyph, pen, info);
            // Blanks do not touch this, so trailing spaces have no effect on alignment.
            lines.back().totalSize = pen + RightEdge(font, glyph, scale);
            const float advance = Advance(font, glyph, text.substr(index));
            width += scale * (advance + glyph.vert.width);
            pen += scale * advance;
        }
    }

    // Has to follow the loop, since it overwrites the gradient colours of quads that must already
    // exist.
    PaintSpans(mesh.vertices);
    const float step = scale * font.lineHeight * info.lineSpace;
    const float height = step * static_cast<float>(lines.size()) - font.sOffset.y;
    AlignLines(mesh.vertices, step, height, info);
    return {width, height};
}

// The new last line inherits the old one's end, the last unit of the text, so the final line needs
// no closing step.
void SDFLayout::StartLine(int previousEnd, int start) {
    const int end = std::exchange(lines.back().end, previousEnd);
    lines.push_back({start, end});
}

void SDFLayout::PaintSpans(std::span<Vertex> corners) const {
    for (const RichTextInfo& span : tags.Spans()) {
        const Color32 color = ToColor32(span.color);
        for (Vertex& corner : corners.subspan(span.start * cornersPerUnit, span.length * cornersPerUnit)) {
            corner.color = color;
        }
    }
}

void SDFLayout::AlignLines(std::span<Vertex> corners, float step, float height, const SDFGenerateInfo& info) const {
    const Vector2 share = AnchorPivot(info.anchor);
    // For a rectangle from 0 to 100 and a text height of 40, a share of 1 puts the top at 100, 0.5
    // at 70 and 0 at 40.
    float top = info.rect.YMax() - (info.rect.height - height) * (1 - share.y);
    for (const SDFLineInfo& line : lines) {
        const Vector3 shift(info.rect.x + (info.rect.width - line.totalSize) * share.x, top, 0);
        const size_t count = (line.end + 1 - line.start) * cornersPerUnit;
        for (Vertex& corner : corners.subspan(line.start * cornersPerUnit, count)) corner.position += shift;
        top -= step;
    }
}

} // namespace vorpel
