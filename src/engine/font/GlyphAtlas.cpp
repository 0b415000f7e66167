/*
 * Packs glyph pictures into a square of bytes, side by side on shelves stacked from the bottom.
 * Add looks for room and doubles the square until there is some or the limit is reached. Texels
 * stay valid through growth, but coordinates from ToUv do not, as they depend on the side.
 */
#include "engine/font/GlyphAtlas.h"

#include <algorithm>

namespace vorpel {
namespace {

// Shelves come in heights of this step, so that glyphs of nearly one size share them.
constexpr int shelfStep = 4;

// The source must hold whole rows of `width`, or the loop would step past its end.
void CopyRows(const Bytes& source, int width, std::uint8_t* target, int targetWidth) {
    for (auto row = source.begin(); row != source.end(); row += width, target += targetWidth) {
        std::copy_n(row, width, target);
    }
}

} // namespace

void GlyphAtlas::Clear() {
    pixels.assign(static_cast<size_t>(side) * side, 0);
    shelves.clear();
    // The clear row and column keep the opaque corner from bleeding into its neighbours.
    Add({.width = 3, .height = 3, .pixels = {255, 255, 0, 255, 255, 0, 0, 0, 0}});
}

std::optional<PixelRect> GlyphAtlas::Add(const GlyphImage& image) {
    // The shelf may lie in a vector that a later search reallocates, so the pointer is used at
    // once and not kept.
    Shelf* shelf = FindShelf(image.width, image.height);
    while (!shelf && side < largestSide) {
        Grow();
        shelf = FindShelf(image.width, image.height);
    }
    if (!shelf) return std::nullopt;

    const PixelRect texels{shelf->used, shelf->bottom, image.width, image.height};
    CopyRows(image.pixels, image.width, &pixels[static_cast<size_t>(shelf->bottom) * side + shelf->used], side);
    shelf->used += image.width;
    return texels;
}

Rect GlyphAtlas::ToUv(const PixelRect& texels) const {
    // Texel 64 is at 0.25 while the side is 256 and at 0.125 once it has doubled.
    const float scale = 1.0f / static_cast<float>(side);
    return {texels.x * scale, texels.y * scale, texels.width * scale, texels.height * scale};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Rounds up to the next step: heights 13 to 16 all go on a shelf of 16, and 17 needs one of
    // 20.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    if (width > side || top + shelfHeight > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

void GlyphAtlas::Grow() {
    Bytes larger(pixels.size() * 4);
    // Each row keeps its x and y and only the row length changes. The side must be doubled last,
    // since the copy reads the old rows by it.
    CopyRows(pixels, side, larger.data(), side * 2);
    pixels = std::move(larger);
    side *= 2;
}

} // namespace vorpel
