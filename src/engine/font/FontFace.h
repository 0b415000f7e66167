#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Bytes.h"
#include "engine/font/Glyph.h"

namespace vorpel {

/// The picture of a glyph: a byte to a pixel, the bottom row first.
struct GlyphImage {
    int left = 0; ///< With `bottom`, where the picture lies from the pen on the baseline.
    int bottom = 0;
    int width = 0;
    int height = 0;
    float advance = 0;
    Bytes pixels;

    Rect Box() const { return Rect::Between(Vector2(left, bottom), Vector2(left + width, bottom + height)); }
};

/// The outlines of one TrueType or OpenType file. Faces share nothing, so each may be used on a thread of its own.
class FontFace {
public:
    /// Both throw when the file is no scalable font.
    explicit FontFace(Bytes file);
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();

    bool Has(char32_t character) const;
    LineMetrics Metrics(int size) const;

    /// The glyph fitted to the pixel grid, with a clear pixel all round so that filtering does not cut its edge.
    /// A character that the face lacks gives the face's own sign for that.
    GlyphImage Draw(GlyphKey key);

    /// What `Draw` gives, without the pixels.
    GlyphImage Measure(GlyphKey key);

    /// The distance of each pixel from the outline: 128 on it, 255 at `spread` pixels inside, 0 as far outside.
    /// `spread` is from 2 to 32.
    GlyphImage DrawDistanceField(char32_t character, int size, int spread);

private:
    struct Handles;

    bool Load(char32_t character, int size, int flags);

    std::unique_ptr<Handles> handles;
};

} // namespace vorpel
