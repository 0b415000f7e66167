#pragma once

#include <span>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Color.h"

namespace vorpel {

/// RGBA pixels with straight alpha, row after row from the bottom left. Any thread may decode and encode.
class Image {
public:
    static constexpr int maxSide = 16384;
    static constexpr size_t maxPixels = 8192 * 8192;

    Image() = default;
    /// Throws for a size that is negative or beyond the limits above.
    Image(int width, int height, Color32 fill = {});

    /// Reads a PNG or a JPEG. Throws for one that is cut, corrupt or too large, and for anything else.
    static Image Decode(ByteView file);
    /// The same pixels always give the same bytes. Without alpha, the file holds 24-bit RGB.
    Bytes EncodePng(bool withAlpha = true) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }

    /// The place must lie inside the image.
    Color32& At(int x, int y) { return Row(y)[x]; }
    Color32 At(int x, int y) const { return Row(y)[x]; }
    std::span<Color32> Row(int y) { return Pixels().subspan(static_cast<size_t>(y) * width, width); }
    std::span<const Color32> Row(int y) const { return Pixels().subspan(static_cast<size_t>(y) * width, width); }

    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// Copies `source` in with its bottom left corner at (x, y), leaving out what falls outside.
    void Paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

private:
    static Image DecodePng(ByteView file);
    static Image DecodeJpeg(ByteView file);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace vorpel
