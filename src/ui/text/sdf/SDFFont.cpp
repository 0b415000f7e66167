/*
 * Holds the glyph table of a distance-field font and turns text into meshes with it.
 * `SetCharInfos` fills the lookup that `Find` answers from, and `SDFLayout` does the measuring and
 * building. `Generate` then puts copies of the finished mesh under it for the outline and the
 * shadow. Both the layout and the copies are told what to do by the same `SDFGenerateInfo`.
 */
#include "ui/text/sdf/SDFFont.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

// The outline width that a `normal.y` of 1 stands for; a width of 2 is stored as 0.2.
constexpr float outlineWidthPerNormal = 10;

/// Appends a copy of the whole mesh, and returns the vertices that now draw under it.
std::span<Vertex> Duplicate(Geometry& mesh) {
    // Both counts are taken before anything is appended, since the loops below grow the very
    // vectors they read.
    const size_t vertexCount = mesh.vertices.size();
    const size_t indexCount = mesh.indices.size();
    mesh.vertices.reserve(2 * vertexCount);
    mesh.indices.reserve(2 * indexCount);
    for (size_t at = 0; at < vertexCount; ++at) mesh.vertices.push_back(mesh.vertices[at]);
    // Shifts the copied triangles onto the copied vertices: with 4 vertices, index 2 becomes 6.
    // The original indices stay in front and so draw first, which is why the originals become the
    // lower layer and the copies the upper one.
    for (size_t at = 0; at < indexCount; ++at) mesh.indices.push_back(mesh.indices[at] + vertexCount);
    // The span points into the mesh's own storage and holds only until the vertices grow again.
    return std::span(mesh.vertices).first(vertexCount);
}

} // namespace

void SDFCharInfo::Describe(Class<SDFCharInfo>& c) {
    c.Doc("One glyph of a distance-field font, in font units.");
    c.Field<&SDFCharInfo::id>("id", Authored).Doc("The UTF-16 unit it draws.");
    c.Field<&SDFCharInfo::uv>("uv", Authored)
        .Doc("Where it lies in the atlas, in texture coordinates; a negative x or y means it has no picture.");
    c.Field<&SDFCharInfo::vert>("vert", Authored)
        .Doc("Its box from the pen and the top of the line, y upwards, in font units.");
    c.Field<&SDFCharInfo::advance>("advance", Authored).Doc("How far the pen moves on after it, in font units.");
}

void SDFFont::Describe(Class<SDFFont, Object>& c) {
    c.Doc(
        "A fixed set of glyphs stored as distance fields: one atlas is sharp at every size, and an outline costs one "
        "mesh copy.");
    c.Field<&SDFFont::texture>("texture", Authored).Doc("The atlas of distance fields that every glyph is cut from.");
    c.Field<&SDFFont::lineHeight>("lineHeight", Authored)
        .Doc("The distance from line to line, in font units, before a text's line spacing.");
    c.Field<&SDFFont::pointSize>("pointSize", Authored)
        .Doc("The font size at which a font unit is a unit of the text's rectangle.");
    c.Field<&SDFFont::atlasSize>("atlasSize", Authored)
        .Doc("The atlas's width in texels; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::baseline>("baseline", Authored)
        .Doc("The baseline, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::ascender>("ascender", Authored)
        .Doc("The height above the baseline, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::descender>("descender", Authored)
        .Doc("The depth below the baseline, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::centerLine>("centerLine", Authored)
        .Doc("The height of a strike-through, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::underLine>("underLine", Authored)
        .Doc("The height of an underline, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::underLineSize>("underLineSize", Authored)
        .Doc("The thickness of an underline, in font units; kept for tools, since the layout ignores it.");
    c.Field<&SDFFont::sOffset>("sOffset", Authored)
        .Doc("Moves every glyph by this much, in font units; x widens and y lowers the measured text too.");
    // A property and not a field, because setting the table must also rebuild `charMap`.
    c.Property<&SDFFont::CharInfos, &SDFFont::SetCharInfos>("charInfos", Authored)
        .Doc(
            "Every glyph, a list of `SDFCharInfo`; a character without one makes the text fall back to the dynamic "
            "font.");
}

VORPEL_REGISTER(SDFFont);

// The baker leaves these units out and `CheckCouldSDF` accepts them without a glyph, so a unit
// added here needs a width in the layout. The ideographic space is also the placeholder that
// `DecodePictureTags` writes, so pictures do not make a text fail the check.
bool SDFFont::IsWhiteSpace(char16_t unit) {
    return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r' || unit == ideographicSpace;
}

bool SDFFont::CheckCouldSDF(std::u16string_view s) const {
    // An empty text passes. Units are tested one by one, so a surrogate pair needs an entry for
    // each half.
    return std::ranges::all_of(s, [this](char16_t unit) {
        const SDFCharInfo* glyph = Find(unit);
        return IsWhiteSpace(unit) || (glyph && glyph->HasPicture());
    });
}

Vector2 SDFFont::GetPreferredSize(std::u16string_view s, const SDFGenerateInfo& info) {
    return layout.Measure(*this, s, info);
}

void SDFFont::Generate(Geometry& vh, std::u16string_view s, const SDFGenerateInfo& info, float& pw, float& ph) {
    // The size is settled before the copies are made, so outline and shadow do not add to what is
    // reported.
    const Vector2 size = layout.Build(*this, s, info, vh);
    pw = size.x;
    ph = size.y;
    AddOutlineAndShadow(vh, info);
}

void SDFFont::AddOutlineAndShadow(Geometry& vh, const SDFGenerateInfo& info) {
    // The outline comes first so that the shadow copies it too. A quad of 4 vertices grows to 8
    // and then 16: shadow of the outline, shadow of the face, outline, face.
    if (info.isOutLine) {
        for (Vertex& vertex : Duplicate(vh)) {
            // Marks the vertex as part of an outline; the shadow step below tests for exactly this
            // value.
            vertex.normal.x = 1;
            vertex.normal.y = info.outLineSize / outlineWidthPerNormal;
            vertex.tangent = info.outColor.ToVector();
        }
    }
    // The shader draws an outline vertex in its tangent's colour, so the shadow of an outline takes the shadow's colour
    // there too, keeping the outline's own alpha.
    if (info.isShadow) {
        const Color32 color = ToColor32(info.shadowColor);
        for (Vertex& vertex : Duplicate(vh)) {
            // Moves the lower layer alone; the copies on top keep their place.
            vertex.position += Vector3(info.shadowSize, 0);
            vertex.color = color;
            if (vertex.normal.x == 1) vertex.tangent = info.shadowColor.WithAlpha(vertex.tangent.w).ToVector();
        }
    }
}

void SDFFont::SetCharInfos(std::vector<SDFCharInfo> table) {
    charInfos = std::move(table);
    charMap.clear();
    // `emplace` keeps the first of several glyphs with the same id. The map holds copies, so a
    // change to `charInfos` that bypasses this method would not reach `Find`.
    for (const SDFCharInfo& glyph : charInfos) charMap.emplace(glyph.id, glyph);
}

const SDFCharInfo* SDFFont::Find(char16_t unit) const {
    const auto found = charMap.find(unit);
    // The pointer leads into `charMap` and dies with the next `SetCharInfos`.
    return found != charMap.end() ? &found->second : nullptr;
}

} // namespace vorpel
