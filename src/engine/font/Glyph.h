#pragma once

#include "engine/base/Rect.h"

namespace vorpel {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

constexpr bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

constexpr char16_t ideographicSpace = 0x3000;

/// The largest size that a glyph is drawn at, in pixels to the em.
constexpr int largestGlyphSize = 512;

/// One character at one size and in one style.
struct GlyphKey {
    char32_t character = 0;
    int size = 0; ///< Pixels to the em, from 1 to `largestGlyphSize`.
    bool bold = false;
    bool italic = false;
};

/// A glyph's measures in pixels, and its picture in the font's texture.
struct Glyph {
    float advance = 0;
    Rect box; ///< From the pen on the baseline. It has no area when there is nothing to draw.
    Rect uv;  ///< Without area until the picture is in the texture.
};

/// How far a line reaches above and below its baseline, in pixels.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;

    float Height() const { return ascent + descent; }
};

} // namespace vorpel
