#include "ui/text/sdf/SDFFont.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

constexpr float outlineWidthPerNormal = 10;

/// Appends a copy of the whole mesh, and returns the vertices that now draw under it.
std::span<Vertex> Duplicate(Geometry& mesh) {
    const size_t vertexCount = mesh.vertices.size();
    const size_t indexCount = mesh.indices.size();
    mesh.vertices.reserve(2 * vertexCount);
    mesh.indices.reserve(2 * indexCount);
    for (size_t at = 0; at < vertexCount; ++at) mesh.vertices.push_back(mesh.vertices[at]);
    for (size_t at = 0; at < indexCount; ++at) mesh.indices.push_back(mesh.indices[at] + vertexCount);
    return std::span(mesh.vertices).first(vertexCount);
}

} // namespace

void SDFCharInfo::Describe(Class<SDFCharInfo>& c) {
    c.Field<&SDFCharInfo::id>("id", Authored);
    c.Field<&SDFCharInfo::uv>("uv", Authored);
    c.Field<&SDFCharInfo::vert>("vert", Authored);
    c.Field<&SDFCharInfo::advance>("advance", Authored);
}

void SDFFont::Describe(Class<SDFFont, Object>& c) {
    c.Field<&SDFFont::texture>("texture", Authored);
    c.Field<&SDFFont::lineHeight>("lineHeight", Authored);
    c.Field<&SDFFont::pointSize>("pointSize", Authored);
    c.Field<&SDFFont::atlasSize>("atlasSize", Authored);
    c.Field<&SDFFont::baseline>("baseline", Authored);
    c.Field<&SDFFont::ascender>("ascender", Authored);
    c.Field<&SDFFont::descender>("descender", Authored);
    c.Field<&SDFFont::centerLine>("centerLine", Authored);
    c.Field<&SDFFont::underLine>("underLine", Authored);
    c.Field<&SDFFont::underLineSize>("underLineSize", Authored);
    c.Field<&SDFFont::sOffset>("sOffset", Authored);
    c.Property<&SDFFont::CharInfos, &SDFFont::SetCharInfos>("charInfos", Authored);
}

VORPEL_REGISTER(SDFFont);

bool SDFFont::IsWhiteSpace(char16_t unit) {
    return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r' || unit == ideographicSpace;
}

bool SDFFont::CheckCouldSDF(std::u16string_view s) const {
    return std::ranges::all_of(s, [this](char16_t unit) {
        const SDFCharInfo* glyph = Find(unit);
        return IsWhiteSpace(unit) || (glyph && glyph->HasPicture());
    });
}

Vector2 SDFFont::GetPreferredSize(std::u16string_view s, const SDFGenerateInfo& info) {
    return layout.Measure(*this, s, info);
}

void SDFFont::Generate(Geometry& vh, std::u16string_view s, const SDFGenerateInfo& info, float& pw, float& ph) {
    const Vector2 size = layout.Build(*this, s, info, vh);
    pw = size.x;
    ph = size.y;
    AddOutlineAndShadow(vh, info);
}

void SDFFont::AddOutlineAndShadow(Geometry& vh, const SDFGenerateInfo& info) {
    if (info.isOutLine) {
        for (Vertex& vertex : Duplicate(vh)) {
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
            vertex.position += Vector3(info.shadowSize, 0);
            vertex.color = color;
            if (vertex.normal.x == 1) vertex.tangent = info.shadowColor.WithAlpha(vertex.tangent.w).ToVector();
        }
    }
}

void SDFFont::SetCharInfos(std::vector<SDFCharInfo> table) {
    charInfos = std::move(table);
    charMap.clear();
    for (const SDFCharInfo& glyph : charInfos) charMap.emplace(glyph.id, glyph);
}

const SDFCharInfo* SDFFont::Find(char16_t unit) const {
    const auto found = charMap.find(unit);
    return found != charMap.end() ? &found->second : nullptr;
}

} // namespace vorpel
