/*
 * Draws the distance fields of a character set and packs them into one atlas with a table of glyph
 * boxes. The characters are reduced to a sorted set, drawn in parallel into slots of the same
 * order, then packed one after another. `units`, `images` and `places` therefore share one index,
 * which the last loop uses to join them.
 */
#include "ui/text/sdf/SDFBaker.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Parallel.h"
#include "engine/base/Utf.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {
namespace {

constexpr int smallestPointSize = 16;
constexpr int largestPointSize = 256;
constexpr size_t batchSize = 16;

using Faces = std::vector<std::unique_ptr<FontFace>>;

std::u16string DistinctGlyphs(std::u16string_view characters) {
    std::u16string units(characters);
    std::erase_if(units, SDFFont::IsWhiteSpace);
    std::ranges::sort(units);
    // `unique` removes only neighbours, hence the sort before it.
    units.erase(std::unique(units.begin(), units.end()), units.end());
    if (std::ranges::any_of(units, IsHighSurrogate)) throw Error("a character beyond U+FFFF cannot be baked");
    return units;
}

GlyphImage Draw(const Faces& faces, char16_t unit, int pointSize) {
    for (const auto& face : faces) {
        // The order of the files is their priority. The spread is a whole number because the point
        // size is a multiple of 8: 48 gives 6.
        if (face->Has(unit)) return face->DrawDistanceField(unit, pointSize, pointSize / pointsPerSpread);
    }
    throw Error("no font has \"{}\" (U+{:04X})", ToUtf8({&unit, 1}), +unit);
}

/// A glyph takes milliseconds and a Chinese font has thousands, so they are drawn in batches on every core.
std::vector<GlyphImage> DrawAll(const std::vector<Bytes>& fontFiles, std::u16string_view units, int pointSize) {
    std::vector<GlyphImage> images(units.size());
    // Rounds up, so 33 units make 3 batches, the last with a single glyph, and no units make none.
    ForEachInParallel((units.size() + batchSize - 1) / batchSize, [&](size_t batch) {
        // Each batch opens its own faces, so no `FontFace` is shared between threads.
        Faces faces;
        for (const Bytes& file : fontFiles) faces.push_back(std::make_unique<FontFace>(file));
        for (size_t index = batch * batchSize; index < std::min((batch + 1) * batchSize, units.size()); ++index) {
            // Each index belongs to one batch, so the threads write to different elements and need
            // no lock.
            images[index] = Draw(faces, units[index], pointSize);
        }
    });
    return images;
}

} // namespace

BakedSDFFont BakeSDFFont(const std::vector<Bytes>& fontFiles, std::u16string_view characters, int pointSize) {
    if (fontFiles.empty()) throw Error("no font file is named");
    if (pointSize < smallestPointSize || pointSize > largestPointSize || pointSize % pointsPerSpread != 0) {
        throw Error("the point size must be a multiple of {} from {} to {}", pointsPerSpread, smallestPointSize,
                    largestPointSize);
    }
    // The line metrics come from the first file, even for glyphs drawn from a later one.
    BakedSDFFont baked{FontFace(fontFiles.front()).Metrics(pointSize)};
    const std::u16string units = DistinctGlyphs(characters);
    const std::vector<GlyphImage> images = DrawAll(fontFiles, units, pointSize);

    std::vector<PixelRect> places;
    for (const GlyphImage& image : images) {
        const std::optional<PixelRect> texels = baked.atlas.Add(image);
        if (!texels) throw Error("{} characters do not fit one atlas at point size {}", units.size(), pointSize);
        places.push_back(*texels);
    }
    // A second pass, so that texture coordinates are taken once every glyph has its place.
    for (size_t index = 0; index < units.size(); ++index) {
        Rect vert = images[index].Box();
        // Moves the origin from the baseline to the top of the line: with an ascent of 40, a y of
        // -5 becomes -45.
        vert.y -= baked.metrics.ascent;
        baked.charInfos.push_back({units[index], baked.atlas.ToUv(places[index]), vert, images[index].advance});
    }
    return baked;
}

} // namespace vorpel
