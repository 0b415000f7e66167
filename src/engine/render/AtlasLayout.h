#pragma once

#include <span>
#include <vector>

#include "engine/io/Image.h"

namespace vorpel {

/// Images laid side by side on as few pages as it takes. The same images always give the same pages.
struct AtlasLayout {
    /// Every OpenGL ES 3 device takes a texture of this size. A larger image gets a page to itself.
    static constexpr int pageSide = 2048;

    struct Place {
        size_t page = 0;
        glm::ivec2 corner;
    };

    explicit AtlasLayout(std::span<const Image> images);

    std::vector<Image> pages;
    std::vector<Place> places; ///< One for each image.
};

} // namespace vorpel
