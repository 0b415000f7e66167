/*
 * Measures and edits text meshes glyph by glyph, finding a glyph by arithmetic alone: glyph n owns
 * six indices from 6n on and, wherever glyphs are moved or cut, four vertices from 4n on. All
 * measuring goes through `Bounds`, which follows the indices, and y grows upwards. Both cutting
 * methods end in `ReplaceTail`, which shortens the mesh and brings the stored rows back into step
 * with it.
 */
#include "ui/text/GlyphRows.h"

#include <algorithm>
#include <span>

namespace vorpel {
namespace {

constexpr size_t cornersPerGlyph = 4;
constexpr size_t indicesPerGlyph = 6;

Rect BoxOf(const Geometry& mesh, size_t glyph) {
    return GlyphRows::Bounds(mesh, glyph, glyph + 1).value_or(Rect{});
}

Rect BoxOfAll(const Geometry& mesh) {
    return GlyphRows::Bounds(mesh, 0, GlyphRows::GlyphCount(mesh)).value_or(Rect{});
}

// Picks vertices by their place in the array, not through the indices, so it is right only for
// four vertices to a glyph, stored in glyph order.
void Move(Geometry& mesh, size_t start, size_t end, Vector2 shift) {
    for (Vertex& corner : std::span(mesh.vertices).subspan(start * cornersPerGlyph, (end - start) * cornersPerGlyph)) {
        corner.position += Vector3(shift, 0);
    }
}

} // namespace

size_t GlyphRows::GlyphCount(const Geometry& mesh) {
    return mesh.indices.size() / indicesPerGlyph;
}

std::optional<Rect> GlyphRows::Bounds(const Geometry& mesh, size_t start, size_t end) {
    end = std::min(end, GlyphCount(mesh));
    if (start >= end) return std::nullopt;
    Vector2 least = mesh.vertices.at(mesh.indices[start * indicesPerGlyph]).position;
    Vector2 greatest = least;
    for (size_t at = start * indicesPerGlyph; at < end * indicesPerGlyph; ++at) {
        const Vector2 position = mesh.vertices.at(mesh.indices[at]).position;
        least = glm::min(least, position);
        greatest = glm::max(greatest, position);
    }
    return Rect::Between(least, greatest);
}

void GlyphRows::BoundsByRow(const Geometry& mesh, size_t start, size_t end, std::vector<Rect>& boxes) const {
    // The search needs rows in ascending order. With rows 0–5 and 5–9, glyphs 3 to 7 give two
    // boxes, for 3–5 and 5–7.
    for (auto row = std::ranges::upper_bound(rows, start, {}, &Row::end); row != rows.end() && row->start < end;
         ++row) {
        if (const auto box = Bounds(mesh, std::max(start, row->start), std::min(end, row->end))) boxes.push_back(*box);
    }
}

void GlyphRows::FoldIntoColumns(Geometry& mesh, float height, float xGap) {
    const float firstTop = BoxOf(mesh, 0).YMax();
    float offset = 0;
    float columns = 0;
    for (size_t glyph = 0; glyph < GlyphCount(mesh); ++glyph) {
        const float top = BoxOf(mesh, glyph).YMax();
        // Measured from the top of the current column. With height 100 and tops at 0, -60 and
        // -120, the third glyph is 120 down, so it opens column 1 and moves up by 120.
        if (offset + (firstTop - top) > height) {
            offset = top - firstTop;
            ++columns;
        }
        Move(mesh, glyph, glyph + 1, {-xGap * columns, -offset});
    }
}

void GlyphRows::CutTail(Geometry& mesh, const Geometry& ellipsis, const Rect& area, bool fits) {
    const float shift = area.x - BoxOf(mesh, 0).x;
    if (shift > 0) Move(mesh, 0, GlyphCount(mesh), {shift, 0});
    if (fits) return;

    const Rect dots = BoxOfAll(ellipsis);
    for (size_t glyph = 0; glyph < GlyphCount(mesh); ++glyph) {
        const Rect box = BoxOf(mesh, glyph);
        // With the right edge at 100 and dots 12 wide, the first glyph that ends beyond 88 is
        // replaced. The ellipsis moves only sideways and keeps the height it was laid out at.
        if (box.XMax() > area.XMax() - dots.width) return ReplaceTail(mesh, glyph, ellipsis, {box.x - dots.x, 0});
    }
}

void GlyphRows::CutWrappedTail(Geometry& mesh, const Geometry& ellipsis, float right) {
    if (GlyphCount(mesh) == 0) return;
    const float dotsWidth = BoxOfAll(ellipsis).width;
    size_t glyph = GlyphCount(mesh) - 1;
    while (glyph > 0 && BoxOf(mesh, glyph).x + dotsWidth >= right) --glyph;
    ReplaceTail(mesh, glyph, ellipsis, BoxOf(mesh, glyph).Min() - BoxOf(ellipsis, 0).Min());
}

/// The ellipsis joins the line in which the cut falls.
void GlyphRows::ReplaceTail(Geometry& mesh, size_t start, const Geometry& ellipsis, Vector2 shift) {
    mesh.vertices.resize(start * cornersPerGlyph);
    mesh.indices.resize(start * indicesPerGlyph);
    // The indices must be shifted before the new vertices go in, while the vertex count is still
    // the ellipsis's base.
    for (const std::uint32_t index : ellipsis.indices) mesh.indices.push_back(index + mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), ellipsis.vertices.begin(), ellipsis.vertices.end());
    Move(mesh, start, GlyphCount(mesh), shift);

    // Cutting at glyph 5 of rows 0–4, 4–9 and 9–12 drops the third; with three dots the second
    // then ends at 8.
    std::erase_if(rows, [start](const Row& row) { return row.start > start; });
    if (!rows.empty()) rows.back().end = GlyphCount(mesh);
}

void GlyphRows::AddBars(Geometry& mesh, float depth, float thickness, Color32 color) const {
    // Texel (0, 0) of every font texture is opaque.
    const auto corner = [color](float x, float y) { return Vertex{{x, y, 0}, Vector3(0), Vector4(0), color}; };
    // Counted before the loop, because each bar adds to the mesh and must not be measured as a
    // glyph.
    const size_t glyphCount = GlyphCount(mesh);
    for (const Row& row : rows) {
        const std::optional<Rect> box = Bounds(mesh, row.start, std::min(row.end, glyphCount));
        if (!box) continue;
        const float top = box->YMax() - box->height * depth;
        const float bottom = top - thickness;
        mesh.AddQuad(corner(box->x, bottom), corner(box->x, top), corner(box->XMax(), top),
                     corner(box->XMax(), bottom));
    }
}

} // namespace vorpel
