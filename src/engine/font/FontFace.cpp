/*
 * Wraps one FreeType library and one face, and turns outlines into pictures with the bottom row
 * first. Load puts a glyph into the face's single slot; Measure styles the outline there and works
 * out its bounds, and Draw goes on from that same slot to fill the pixels. DrawDistanceField takes
 * its own path from Load, rendering larger where it can and averaging down. Since each load
 * overwrites the slot, the steps of one glyph must not be mixed with those of another.
 */
#include "engine/font/FontFace.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr int subpixels = 64; // FreeType measures in 64ths of a pixel.
constexpr int clearBorder = 1;
constexpr int emsPerBoldStroke = 24;
constexpr int finestSampling = 2;
constexpr int widestSpread = 32;                               // All that FreeType offers.
constexpr FT_Matrix italicSlant{0x10000, 0x0366A, 0, 0x10000}; // 12 degrees, in 16.16 fixed point.

// A damaged font may claim any size for a glyph.
constexpr int largestPicture = 3 * largestGlyphSize;

/// A picture, without pixels yet, of the whole pixels that hold `box`, which is measured in parts of a pixel, and
/// `border` more.
GlyphImage Cover(const FT_BBox& box, int partsPerPixel, int border) {
    // Rounds outwards, so no part of the box is cut. With 64 parts to a pixel and a border of 1, x
    // from -10 to 700 covers pixels -1 to 11, which gives a left of -2 and a width of 15.
    const auto inPixels = [partsPerPixel](FT_Pos parts) { return static_cast<float>(parts) / partsPerPixel; };
    GlyphImage image{FloorToInt(inPixels(box.xMin)) - border, FloorToInt(inPixels(box.yMin)) - border};
    image.width = CeilToInt(inPixels(box.xMax)) + border - image.left;
    image.height = CeilToInt(inPixels(box.yMax)) + border - image.bottom;
    return image;
}

/// The slot's picture with each square of `factor` by `factor` pixels averaged into one.
GlyphImage Shrink(const FT_GlyphSlotRec& slot, int factor) {
    const FT_Bitmap& fine = slot.bitmap;
    const int width = static_cast<int>(fine.width);
    const int rows = static_cast<int>(fine.rows);
    GlyphImage image =
        Cover({slot.bitmap_left, slot.bitmap_top - rows, slot.bitmap_left + width, slot.bitmap_top}, factor, 0);

    std::vector<int> sums(static_cast<size_t>(image.width) * image.height);
    for (int row = 0; row < rows; ++row) {
        // FreeType's rows run downwards from `bitmap_top`, while ours count up from the bottom.
        // Cover has rounded the bottom down, so the dividend is never negative and the division
        // rounds down. With a factor of 2, a top of 5 and 4 rows, the bottom is 0, and rows 0 to 3
        // go to y 2, 1, 1 and 0.
        const int y = (slot.bitmap_top - 1 - row - image.bottom * factor) / factor;
        for (int column = 0; column < width; ++column) {
            const int x = (slot.bitmap_left + column - image.left * factor) / factor;
            sums[y * image.width + x] += fine.buffer[row * fine.pitch + column];
        }
    }
    // Divides by the full square even at the edges, where some fine pixels are absent; those count
    // as 0, the value for far outside.
    for (const int sum : sums) image.pixels.push_back(static_cast<std::uint8_t>(sum / (factor * factor)));
    return image;
}

bool HasPicture(const FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The farthest extent in any direction from the pen, so that a glyph is refused for lying far
    // away as well as for being large. This keeps the buffer sizes computed from it small.
    const FT_Pos reach = std::max({-box.xMin, -box.yMin, box.xMax, box.yMax});
    return box.xMax > box.xMin && box.yMax > box.yMin && reach < largestPicture * subpixels;
}

} // namespace

struct FontFace::Handles {
    Handles() {
        if (FT_Init_FreeType(&library)) throw Error("FreeType did not start");
    }
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    // Closes the face along with the library. The body runs before the members are destroyed, so
    // `file`, which a face opened from memory goes on reading, is still there.
    ~Handles() { FT_Done_FreeType(library); }

    // Also serves as the check for a failed opening, which leaves `face` null. The test of the em
    // size protects the division in Metrics.
    bool IsScalable() const { return face && FT_IS_SCALABLE(face) && face->units_per_EM > 0; }

    Bytes file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The size last set on the face, so that Load sets it again only when it changes.
    int size = 0;
};

FontFace::FontFace(Bytes file) : handles(std::make_unique<Handles>()) {
    handles->file = std::move(file);
    FT_New_Memory_Face(handles->library, handles->file.data(), std::ssize(handles->file), 0, &handles->face);
    if (!handles->IsScalable()) throw Error("not a TrueType or OpenType font");
}

FontFace::FontFace(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_New_Face(handles->library, file.c_str(), 0, &handles->face);
    if (!handles->IsScalable()) throw Error("{}: not a TrueType or OpenType font", file.string());
}

// Defined here because the unique_ptr can only delete Handles where that type is complete.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->face, character) != 0;
}

LineMetrics FontFace::Metrics(int size) const {
    const FT_FaceRec& face = *handles->face;
    const float scale = static_cast<float>(size) / face.units_per_EM;
    const float ascent = std::round(face.ascender * scale);
    // What the height has beyond the ascent counts as descent, any line gap included, so the two
    // add up to whole pixels. At size 16 with 2048 units to the em, an ascender of 1900 and a
    // height of 2400 give 15 and 4.
    return {ascent, std::round(face.height * scale) - ascent};
}

bool FontFace::Load(char32_t character, int size, int flags) {
    if (size != handles->size && FT_Set_Pixel_Sizes(handles->face, 0, size)) return false;
    handles->size = size;
    // Bitmaps embedded in the font are refused, and any other format fails, because the callers
    // work on the slot's outline. For a character that the face lacks, FreeType loads glyph 0, the
    // sign for a missing one.
    return FT_Load_Char(handles->face, character, flags | FT_LOAD_NO_BITMAP) == 0 &&
           handles->face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

GlyphImage FontFace::Measure(GlyphKey key) {
    // Light hinting moves points up and down only: stems are sharp and the letters keep their widths.
    if (!Load(key.character, key.size, FT_LOAD_TARGET_LIGHT)) return {};
    FT_GlyphSlotRec& slot = *handles->face->glyph;
    // In 64ths of a pixel: size 24 gives 64, one full pixel, and size 16 gives 42. The stroke is
    // added sideways only, which leaves the hinted heights alone.
    const FT_Pos stroke = key.bold ? key.size * subpixels / emsPerBoldStroke : 0;
    if (key.bold) FT_Outline_EmboldenXY(&slot.outline, stroke, 0);
    if (key.italic) FT_Outline_Transform(&slot.outline, &italicSlant);

    FT_BBox box;
    FT_Outline_Get_CBox(&slot.outline, &box);
    GlyphImage image = HasPicture(slot.outline) ? Cover(box, subpixels, clearBorder) : GlyphImage{};
    // A glyph without a picture, such as a space, still gets its advance. One that does not move
    // the pen, such as a combining mark, stays at 0 even in bold. At size 16 in bold, an advance
    // of 576 becomes 618 / 64, rounded to 10.
    if (slot.advance.x > 0) image.advance = std::round(static_cast<float>(slot.advance.x + stroke) / subpixels);
    return image;
}

GlyphImage FontFace::Draw(GlyphKey key) {
    // Besides the bounds, this leaves the hinted, bold and slanted outline in the slot, which is
    // what gets drawn below.
    GlyphImage image = Measure(key);
    if (image.width == 0) return image;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);

    FT_Bitmap target{};
    target.rows = image.height;
    target.width = image.width;
    target.pitch = -image.width; // The bottom row first.
    target.buffer = image.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline& outline = handles->face->glyph->outline;
    // Moves the picture's lower left corner to the origin, since FreeType draws into the target
    // from there.
    FT_Outline_Translate(&outline, FT_Pos{-image.left} * subpixels, FT_Pos{-image.bottom} * subpixels);
    FT_Outline_Get_Bitmap(handles->library, &outline, &target);
    return image;
}

GlyphImage FontFace::DrawDistanceField(char32_t character, int size, int spread) {
    // Distances taken from the outline go wrong wherever its contours overlap, so they are taken from a finer picture.
    const int fineness = std::min(finestSampling, widestSpread / spread);
    if (!Load(character, size * fineness, FT_LOAD_NO_HINTING)) return {};
    FT_GlyphSlotRec& slot = *handles->face->glyph;
    const int fineSpread = spread * fineness;
    FT_Property_Set(handles->library, "bsdf", "spread", &fineSpread);
    // The order matters: the first rendering turns the outline into a bitmap, and the second then
    // measures distances from that bitmap, with the spread set just above.
    const bool isDrawn = HasPicture(slot.outline) && FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) == 0 &&
                         FT_Render_Glyph(&slot, FT_RENDER_MODE_SDF) == 0;

    GlyphImage image = isDrawn ? Shrink(slot, fineness) : GlyphImage{};
    // Left unrounded, unlike in Measure, since these pictures are not fitted to one pixel size.
    image.advance = static_cast<float>(slot.advance.x) / static_cast<float>(subpixels * fineness);
    return image;
}

} // namespace vorpel
