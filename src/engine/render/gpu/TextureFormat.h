#pragma once

#include <cstddef>

namespace vorpel {

enum class TextureFormat {
    RGBA32,
    RGB24,
    Alpha8, ///< Samples as white with that alpha.
};

constexpr size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::RGBA32 ? 4 : format == TextureFormat::RGB24 ? 3 : 1;
}

enum class FilterMode {
    Point,
    Bilinear,
    Trilinear, ///< With mipmaps, for a texture that is seen from afar.
};

enum class WrapMode { Repeat, Clamp };

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool LiesWithin(int outerWidth, int outerHeight) const {
        return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace vorpel
