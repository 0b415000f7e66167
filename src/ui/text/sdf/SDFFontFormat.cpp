/*
 * Bakes a font recipe into a JSON member and a PNG member, and decodes those two into an `SDFFont`
 * with its texture. `Bake` gathers font files and characters, leaves the drawing to `BakeSDFFont`
 * and writes the result. `Decode` unpacks the image and the fields at once, but creates the
 * objects in the function it returns, which fills them into the asset.
 */
#include "engine/assets/AssetFormat.h"
#include "engine/assets/AuthoredReader.h"
#include "engine/base/Utf.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "ui/text/sdf/SDFBaker.h"
#include "ui/text/sdf/SDFFont.h"

// A ".sdffont" names font files and characters. It ships as the authored fields of an `SDFFont` and its atlas.

namespace vorpel {
namespace {

// `Bake` writes and `Decode` reads under these names, so baked assets depend on them.
constexpr auto fieldsFile = "font.json";
constexpr auto atlasFile = "atlas.png";
constexpr int defaultPointSize = 48;

std::u16string ListedCharacters(const Json& recipe, const Path& folder) {
    std::u16string characters = ToUtf16(recipe.Get<std::string>("characters", ""));
    if (recipe.Has("charactersFile"))
        characters += ToUtf16(Files::ReadText(folder / recipe.Get<std::string>("charactersFile")));
    // It does not count as white space, so if left in it would be baked as a glyph, or fail when
    // no font has it.
    std::erase(characters, u'\uFEFF'); // A byte-order mark.
    if (recipe.Get<bool>("ascii", true)) {
        // Repeats of characters listed above do no harm, since the baker drops duplicates. The
        // space is left out because it needs no glyph.
        for (char16_t unit = '!'; unit <= '~'; ++unit) characters += unit;
    }
    return characters;
}

Json ToJson(const Rect& rect) {
    return Json::Array{rect.x, rect.y, rect.width, rect.height};
}

Json AuthoredFields(const BakedSDFFont& baked, int pointSize) {
    Json::Array glyphs;
    for (const SDFCharInfo& glyph : baked.charInfos) {
        glyphs.push_back(Json::Object{
            {"id", glyph.id}, {"uv", ToJson(glyph.uv)}, {"vert", ToJson(glyph.vert)}, {"advance", glyph.advance}});
    }
    // The keys must match the names registered in `SDFFont::Describe`. Heights count upwards, so
    // the baseline lies below the line's top: an ascent of 40 gives -40.
    return Json::Object{{"pointSize", pointSize},
                        {"atlasSize", baked.atlas.Side()},
                        {"lineHeight", baked.metrics.Height()},
                        {"baseline", -baked.metrics.ascent},
                        {"ascender", baked.metrics.ascent},
                        {"descender", -baked.metrics.descent},
                        {"charInfos", std::move(glyphs)}};
}

Image ToImage(const GlyphAtlas& atlas) {
    Image image(atlas.Side(), atlas.Side());
    // The distance travels in the alpha channel, the one channel that `Decode` reads back.
    std::ranges::transform(atlas.Pixels(), image.Pixels().begin(),
                           [](std::uint8_t distance) { return Color32{255, 255, 255, distance}; });
    return image;
}

void Bake(AssetFiles& files, const Path& source) {
    const Json recipe = files.ParseContent();
    std::vector<Bytes> fontFiles;
    // The order in the recipe matters: the first font sets the line metrics and is asked first for
    // each glyph.
    for (const std::string& file : recipe.Get<std::vector<std::string>>("fonts")) {
        fontFiles.push_back(Files::Read(source.parent_path() / file));
    }
    // The same size goes into the baking and the fields, because `SDFFont::Scale` divides by it to
    // size the glyphs.
    const int pointSize = recipe.Get<int>("pointSize", defaultPointSize);
    const BakedSDFFont baked = BakeSDFFont(fontFiles, ListedCharacters(recipe, source.parent_path()), pointSize);
    files.members[fieldsFile] = CopyBytes(AuthoredFields(baked, pointSize).Write());
    files.members[atlasFile] = ToImage(baked.atlas).EncodePng();
}

Asset::Finish Decode(AssetFiles files) {
    const Image image = Image::Decode(files.Member(atlasFile));
    Bytes distances(image.Pixels().size());
    std::ranges::transform(image.Pixels(), distances.begin(), &Color32::a);
    // The image is gone when this function runs, so it takes the distances and the dimensions with
    // it.
    return [fields = Json::Parse(AsText(files.Member(fieldsFile))), distances = std::move(distances),
            area = PixelRect{0, 0, image.Width(), image.Height()}](Asset& asset) {
        const auto font = Make<SDFFont>();
        asset.Add(font);
        // Setting `charInfos` here goes through `SetCharInfos`, which makes the glyphs available
        // to `Find`.
        AuthoredReader(asset).Fill(*font, fields);
        // The fields hold no texture, so it is attached by hand, sized by the image and not by
        // `atlasSize`.
        font->texture = Make<Texture2D>(area.width, area.height, TextureFormat::Alpha8);
        font->texture->Write(area, distances);
        asset.Add(font->texture);
    };
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".sdffont"}, .bake = Bake, .decode = Decode});

} // namespace vorpel
