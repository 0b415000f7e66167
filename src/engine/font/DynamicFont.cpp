/*
 * Measures and draws glyphs on demand and keeps the results in one map. Find only measures,
 * Request draws into the atlas, and GetTexture copies the atlas into a texture when there is none.
 * Callers should request their glyphs first and then read coordinates and texture together,
 * because a later request may grow or clear the atlas and so move the coordinates.
 */
#include "engine/font/DynamicFont.h"

#include "engine/base/Static.h"
#include "engine/font/SystemFonts.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

// Text from other players can ask for any glyph at any size; what is known about them must not grow without end.
constexpr size_t mostGlyphs = 1 << 18;

Static<Ref<DynamicFont>> defaultFont;

// Puts the whole key into one number with no overlap: the character in the high half, then the
// size, then a bit for each style. 'A' at size 16 in bold gives 0x41 << 32 | 64 | 2, which is
// 0x4100000042.
std::uint64_t Pack(GlyphKey key) {
    return std::uint64_t{key.character} << 32 | static_cast<unsigned>(key.size) << 2 | key.bold << 1 | key.italic;
}

} // namespace

void DynamicFont::Describe(Class<DynamicFont, Font>& c) {
    c.Doc(
        "A font that draws each glyph from its outline when first needed; what its face lacks comes from its "
        "fallbacks.");
    c.Field<&DynamicFont::fallbacks>("fallbacks", Authored)
        .Doc("The fonts asked, in order, for a character that its own face lacks; after them, the system's fonts.");
    c.Property<&DynamicFont::Default>("default").Doc("The one font of the system's faces alone, made on first use.");
}

VORPEL_REGISTER_ENGINE(DynamicFont);

Ref<DynamicFont> DynamicFont::Default() {
    if (!*defaultFont) defaultFont = Make<DynamicFont>();
    return *defaultFont;
}

LineMetrics DynamicFont::Metrics(int size) {
    // The face that has the space stands for the whole font, so a line's height does not depend on
    // its characters. Without any face, the line reaches `size` above the baseline and nothing
    // below.
    const FontFace* first = FaceWith(' ');
    return first ? first->Metrics(size) : LineMetrics{static_cast<float>(size), 0};
}

Glyph DynamicFont::Find(GlyphKey key) {
    const KnownGlyph& known = Entry(key);
    return {known.advance, known.box, atlas.ToUv(known.texels)};
}

void DynamicFont::Request(std::span<const GlyphKey> keys) {
    // When too many glyphs are known or the atlas is full, everything is forgotten and only these
    // keys are drawn anew. Should even they not fit, the rest stay without texels.
    if (glyphs.size() <= mostGlyphs && AddPictures(keys)) return;
    StartOver();
    AddPictures(keys);
}

Ref<Texture2D> DynamicFont::GetTexture() {
    if (!texture) {
        texture = Make<Texture2D>(atlas.Side(), atlas.Side(), TextureFormat::Alpha8);
        texture->Write({0, 0, atlas.Side(), atlas.Side()}, atlas.Pixels());
    }
    return texture;
}

DynamicFont::KnownGlyph& DynamicFont::Entry(GlyphKey key) {
    // The entry is made before a face is sought, so a glyph that no face can measure is remembered
    // as blank and not sought again. References into the map survive later insertions.
    const auto [entry, isNew] = glyphs.try_emplace(Pack(key));
    if (FontFace* source = isNew ? FaceFor(key.character) : nullptr) {
        const GlyphImage image = source->Measure(key);
        entry->second = {image.advance, image.Box()};
    }
    return entry->second;
}

FontFace* DynamicFont::FaceWith(char32_t character) const {
    if (face && face->Has(character)) return face.get();
    // Only a fallback's own face is asked, not its fallbacks in turn, so fonts that name each
    // other cannot cause endless recursion.
    for (const Ref<DynamicFont>& fallback : fallbacks) {
        if (fallback && fallback->face && fallback->face->Has(character)) return fallback->face.get();
    }
    return SystemFonts::FaceWith(character);
}

/// For a character that no face has, the first face draws its sign for a missing one.
FontFace* DynamicFont::FaceFor(char32_t character) const {
    FontFace* found = FaceWith(character);
    return found ? found : FaceWith(' ');
}

bool DynamicFont::AddPictures(std::span<const GlyphKey> keys) {
    for (const GlyphKey key : keys) {
        KnownGlyph& glyph = Entry(key);
        // Skips what has nothing to draw, such as a space, and what is in the atlas already, so
        // repeated keys cost only a lookup.
        if (glyph.box.width == 0 || glyph.texels.width > 0) continue;
        FontFace* source = FaceFor(key.character);
        const GlyphImage image = source ? source->Draw(key) : GlyphImage{};
        if (image.pixels.empty()) continue;

        const std::optional<PixelRect> texels = atlas.Add(image);
        if (!texels) return false;
        glyph = {image.advance, image.Box(), *texels};
        // Once the atlas has grown, the texture has the wrong size. It is let go rather than
        // resized, so meshes that hold it keep their picture, and GetTexture makes a larger one.
        if (texture && texture->Width() != atlas.Side()) texture = nullptr;
        if (texture) texture->Write(*texels, image.pixels);
    }
    return true;
}

// The three go together: known texels would point at cleared pixels, and the texture must be let
// go so that new glyphs are not written over those that older meshes still show.
void DynamicFont::StartOver() {
    glyphs.clear();
    atlas.Clear();
    texture = nullptr;
}

} // namespace vorpel
