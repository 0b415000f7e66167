/*
 * Packs images into shared pages in rows, tallest first, and gives each image that is too large a
 * page of its own after those. `Shelves` only works out positions and page sizes; the pages are
 * made and filled once all the positions are known. `places` follows the order of the input,
 * whatever the order of packing.
 */
#include "engine/render/AtlasLayout.h"

#include <numeric>

namespace vorpel {
namespace {

/// An image's edge pixels are repeated this far around it, so that filtering never reaches its neighbour.
constexpr int margin = 1;

// A 10 by 20 image takes up 12 by 22 pixels.
glm::ivec2 Footprint(const Image& image) {
    return glm::ivec2(image.Width(), image.Height()) + 2 * margin;
}

void PasteWithMargin(Image& page, const Image& image, glm::ivec2 corner) {
    const glm::ivec2 last(image.Width() - 1, image.Height() - 1);
    for (int y = -margin; y <= last.y + margin; ++y) {
        for (int x = -margin; x <= last.x + margin; ++x) {
            // Clamping the source coordinates makes the margin repeat the nearest edge or corner
            // pixel.
            page.At(corner.x + x, corner.y + y) = image.At(Clamp(x, 0, last.x), Clamp(y, 0, last.y));
        }
    }
}

/// Fills pages in rows from the bottom left. The images come tallest first, so a row is as high as its first.
class Shelves {
public:
    explicit Shelves(int width) : width(width) {}

    AtlasLayout::Place Add(glm::ivec2 footprint) {
        // A full row gives way to one that starts at the height the page has reached. At width
        // 100, a cursor at 70 and a footprint of 40 make 110, so a new row begins.
        if (!pageSizes.empty() && cursor.x + footprint.x > width) cursor = {0, pageSizes.back().y};
        if (pageSizes.empty() || cursor.y + footprint.y > AtlasLayout::pageSide) {
            pageSizes.emplace_back();
            cursor = {};
        }
        // The page grows only as far as it is used, so it may end up smaller than `pageSide`.
        pageSizes.back() = glm::max(pageSizes.back(), cursor + footprint);
        // The place names the image's own corner, inside its margin.
        const AtlasLayout::Place place{pageSizes.size() - 1, cursor + margin};
        cursor.x += footprint.x;
        return place;
    }

    std::vector<glm::ivec2> pageSizes;

private:
    int width;
    glm::ivec2 cursor;
};

/// A row width that makes a page about square.
int RowWidth(std::span<const Image> images) {
    double area = 0;
    int widest = 0;
    for (const Image& image : images) {
        area += static_cast<double>(Footprint(image).x) * Footprint(image).y;
        widest = std::max(widest, Footprint(image).x);
    }
    constexpr double slack = 1.2;
    // Four footprints of 100 by 100 have an area of 40000, whose root 200 becomes about 240: two
    // fit in a row and the page ends up 200 by 200. The width is at least that of the widest
    // image, but never above `pageSide`.
    return std::min(std::max(ToInt(std::sqrt(area) * slack), widest), AtlasLayout::pageSide);
}

} // namespace

AtlasLayout::AtlasLayout(std::span<const Image> images) : places(images.size()) {
    std::vector<size_t> shared(images.size());
    std::iota(shared.begin(), shared.end(), 0);
    const auto isOversized = [&](size_t i) {
        return std::max(Footprint(images[i]).x, Footprint(images[i]).y) > pageSide;
    };
    std::erase_if(shared, isOversized);
    // The stable sort keeps images of equal height in input order, so the layout is repeatable.
    std::ranges::stable_sort(shared, std::greater(), [&](size_t i) { return images[i].Height(); });

    Shelves shelves(RowWidth(images));
    for (const size_t i : shared) places[i] = shelves.Add(Footprint(images[i]));
    for (const glm::ivec2& size : shelves.pageSizes) pages.emplace_back(size.x, size.y);
    // Pasting waits until here because a page's size is final only after the last `Add`.
    for (const size_t i : shared) PasteWithMargin(pages[places[i].page], images[i], places[i].corner);

    for (size_t i = 0; i < images.size(); ++i) {
        if (!isOversized(i)) continue;
        // Taken before the push, the count is the index of the page about to be added. This page
        // is the image itself, without a margin.
        places[i].page = pages.size();
        pages.push_back(images[i]);
    }
}

} // namespace vorpel
