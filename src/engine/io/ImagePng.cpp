/*
 * Converts between PNG files and `Image` through libpng's simplified interface, which works
 * directly on the pixel memory where it can.
 */
#include <png.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Image.h"

namespace vorpel {
namespace {

/// A negative stride tells the library that the last row of the file comes first in memory.
int BottomUpStride(const png_image& png) {
    // Depends on the format, which must be set first: 10 pixels give -40 as RGBA and -30 as RGB.
    // The buffer passed along with it still begins at its lowest address.
    return -static_cast<int>(PNG_IMAGE_ROW_STRIDE(png));
}

/// Red, green and blue of each pixel, without its alpha.
Bytes ColoursOf(std::span<const Color32> pixels) {
    Bytes colours;
    colours.reserve(3 * pixels.size());
    for (const Color32& pixel : pixels) colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});
    return colours;
}

} // namespace

Image Image::DecodePng(ByteView file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw Error("broken PNG: {}", png.message);

    // Has libpng convert whatever the file holds to four bytes a pixel, the layout in which
    // `Color32` is filled directly.
    png.format = PNG_FORMAT_RGBA;
    // Takes 16-bit samples without gamma information as sRGB instead of linear. It must be set
    // between the two read calls.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Throws for a size beyond the limits before any pixel is decoded; `release` then frees what
    // libpng holds.
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), BottomUpStride(png), nullptr)) {
        throw Error("broken PNG: {}", png.message);
    }
    return image;
}

Bytes Image::EncodePng(bool withAlpha) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB};
    if (Empty()) throw Error("an empty image has no PNG form");
    const Bytes samples = withAlpha ? Bytes() : ColoursOf(pixels);

    // An upper bound for the file. The write replaces `size` with the bytes really used, to which
    // the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0,
                                   withAlpha ? static_cast<const void*>(pixels.data()) : samples.data(),
                                   BottomUpStride(png), nullptr)) {
        throw Error("cannot write a PNG: {}", png.message);
    }
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

} // namespace vorpel
