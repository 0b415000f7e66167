#pragma once

#include <string_view>
#include <vector>

#include "engine/font/GlyphAtlas.h"
#include "ui/text/sdf/SDFCharInfo.h"

namespace vorpel {

struct BakedSDFFont {
    LineMetrics metrics;
    GlyphAtlas atlas;
    std::vector<SDFCharInfo> charInfos;
};

/// The distance field reaches an eighth of the point size to either side of the outline. The font shader counts on
/// that, and an outline can be no wider.
constexpr int pointsPerSpread = 8;

/// Makes the distance fields of `characters`, each from the first of the font files that has it. White space is left
/// out, since the layout has its own widths for that. Throws when a character is in none of the files, or when they do
/// not fit one atlas.
BakedSDFFont BakeSDFFont(const std::vector<Bytes>& fontFiles, std::u16string_view characters, int pointSize);

} // namespace vorpel
