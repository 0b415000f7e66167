#pragma once

#include <span>
#include <vector>

#include "engine/render/Geometry.h"
#include "ui/text/markup/ColorTags.h"
#include "ui/text/sdf/SDFGenerateInfo.h"

namespace vorpel {

class SDFFont;
struct SDFCharInfo;

struct SDFLineInfo {
    int start = 0;
    int end = 0;         ///< Its last unit. A line break belongs to no line.
    float totalSize = 0; ///< The right edge of its last glyph, from the start of the line.
};

/// Lays out distance-field text: four corners to each unit that is left when the colour tags are gone. Lines wrap
/// between any two glyphs.
class SDFLayout {
public:
    Vector2 Measure(const SDFFont& font, std::u16string_view source, const SDFGenerateInfo& info);

    /// Replaces the mesh, and returns the size that the text reports. The corners run bottom left, bottom right, top
    /// right, top left. White space has all four at the pen, at the foot of a square of the font's size in the middle
    /// of the line.
    Vector2 Build(const SDFFont& font, std::u16string_view source, const SDFGenerateInfo& info, Geometry& mesh);

    std::span<const SDFLineInfo> Lines() const { return lines; }
    const ColorTags& Tags() const { return tags; }

private:
    void StartLine(int previousEnd, int start);
    void PaintSpans(std::span<Vertex> corners) const;
    void AlignLines(std::span<Vertex> corners, float step, float height, const SDFGenerateInfo& info) const;

    ColorTags tags;
    std::vector<SDFLineInfo> lines;
};

} // namespace vorpel
