/*
 * Checks image sizes, picks a decoder by a file's first bytes and copies pixels with clipping.
 */
#include "engine/io/Image.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace vorpel {

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Both limits count: 16384 by 4096 is just allowed, 16384 by 4097 is not. A side of 0 gives an
    // empty image.
    if (std::min(width, height) < 0 || std::max(width, height) > maxSide || count > maxPixels) {
        throw Error("an image cannot be {} by {} pixels", width, height);
    }
    pixels.assign(count, fill);
}

Image Image::Decode(ByteView file) {
    if (AsText(file).starts_with("\x89PNG")) return DecodePng(file);
    if (AsText(file).starts_with("\xFF\xD8")) return DecodeJpeg(file);
    throw Error("neither a PNG nor a JPEG image");
}

void Image::Paste(const Image& source, int x, int y) {
    // Without overlap, `right - left` could be negative and turn into a huge count below.
    if (x >= width || y >= height || x <= -source.width || y <= -source.height) return;
    const int left = std::max(x, 0);
    // With x = -2, a source 5 wide fills columns 0 to 2 from its columns 2 to 4.
    const int right = std::min(x + source.width, width);
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::ranges::copy(source.Row(row - y).subspan(left - x, right - left), Row(row).begin() + left);
    }
}

} // namespace vorpel
