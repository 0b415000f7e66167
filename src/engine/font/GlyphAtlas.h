#pragma once

#include <optional>
#include <vector>

#include "engine/font/FontFace.h"
#include "engine/render/gpu/TextureFormat.h"

namespace vorpel {

/// A square of glyph pictures packed on shelves, a byte to a texel. It doubles when it runs out of room, and every
/// picture keeps its texels when it does. Texel (0, 0) is opaque, since lines are drawn with it.
class GlyphAtlas {
public:
    static constexpr int firstSide = 256;
    static constexpr int largestSide = 4096;

    GlyphAtlas() { Clear(); }

    /// Keeps its size.
    void Clear();

    /// The texels that the picture now has; none when the atlas is full.
    std::optional<PixelRect> Add(const GlyphImage& image);

    int Side() const { return side; }

    /// The bottom row first.
    const Bytes& Pixels() const { return pixels; }

    /// The texture coordinates of `texels` at the present size.
    Rect ToUv(const PixelRect& texels) const;

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);
    void Grow();

    int side = firstSide;
    Bytes pixels;
    std::vector<Shelf> shelves;
};

} // namespace vorpel
