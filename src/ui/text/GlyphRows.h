#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Geometry.h"

namespace vorpel {

/// The lines of a text mesh, and what can be done to such a mesh glyph by glyph. A glyph is two triangles, and every
/// unit that was laid out has one, seen or not. No operation reads past the mesh that it is given.
class GlyphRows {
public:
    void Clear() { rows.clear(); }

    /// The glyphs from `start` to before `end` are the next line.
    void Add(size_t start, size_t end) { rows.push_back({start, end}); }

    static size_t GlyphCount(const Geometry& mesh);

    /// The box around those glyphs; none when the mesh has none of them.
    static std::optional<Rect> Bounds(const Geometry& mesh, size_t start, size_t end);

    /// Appends such a box for each line that the glyphs reach over.
    void BoundsByRow(const Geometry& mesh, size_t start, size_t end, std::vector<Rect>& boxes) const;

    // These take a mesh of four vertices to a glyph.

    /// Moves the glyphs that reach further down than `height` into columns, each `xGap` to the left of the last.
    static void FoldIntoColumns(Geometry& mesh, float height, float xGap);

    /// Moves text that starts left of `area` back to its edge. Unless the text `fits`, the ellipsis then takes the
    /// place of the first glyph that leaves it no room, and of all after that.
    void CutTail(Geometry& mesh, const Geometry& ellipsis, const Rect& area, bool fits);

    /// Puts the ellipsis on the bottom left corner of the last glyph that leaves it room left of `right`, in place of
    /// that glyph and all after it.
    void CutWrappedTail(Geometry& mesh, const Geometry& ellipsis, float right);

    /// Adds a bar to each line. Its top lies `depth` of the way down the line's glyphs.
    void AddBars(Geometry& mesh, float depth, float thickness, Color32 color) const;

private:
    struct Row {
        size_t start;
        size_t end;
    };

    void ReplaceTail(Geometry& mesh, size_t start, const Geometry& ellipsis, Vector2 shift);

    std::vector<Row> rows;
};

} // namespace vorpel
