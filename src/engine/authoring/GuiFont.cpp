/*
 * Gathers the characters that the GUI shows and, when there are new ones, builds ImGui's atlas
 * again from the system fonts. `Note` only records characters; `Refresh` does the work in two
 * passes, first reserving a place for each glyph, then painting the glyphs once the atlas has been
 * laid out.
 */
#include "engine/authoring/GuiFont.h"

#include <imgui.h>

#include "engine/base/Utf.h"
#include "engine/font/SystemFonts.h"

namespace vorpel {
namespace {

constexpr int guiGlyphSize = 14;
constexpr int guiBaseline = 14; ///< From the top of the line.

struct PlacedGlyph {
    int place;
    GlyphImage image;
};

/// The library's own font gives the line its height, and stands in on a machine without fonts.
ImFont& AddBaseFont(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.SizePixels = GuiFont::lineHeight;
    return *atlas.AddFontDefault(&config);
}

int Reserve(ImFontAtlas& atlas, ImFont& font, char32_t character, const GlyphImage& image) {
    // Glyphs are measured upward from the baseline, but ImGui wants the distance down from the top
    // of the line. An image 10 high with its bottom at -3 begins at 14 + 3 - 10 = 7.
    const Vector2 offset(image.left, guiBaseline - image.bottom - image.height);
    // A blank such as the space has an image without pixels, yet the atlas takes no empty
    // rectangle.
    return atlas.AddCustomRectFontGlyph(&font, static_cast<ImWchar>(character), std::max(image.width, 1),
                                        std::max(image.height, 1), image.advance, {offset.x, offset.y});
}

void Paint(const GlyphImage& image, const ImFontAtlasCustomRect& place, unsigned char* pixels, int width) {
    for (int row = 0; row < image.height; ++row) {
        // Image rows run from the bottom up and atlas rows from the top down, so in an image 10
        // high, row 0 of the place takes row 9.
        std::copy_n(image.pixels.begin() + (image.height - 1 - row) * image.width, image.width,
                    pixels + (place.Y + row) * width + place.X);
    }
}

} // namespace

GuiFont::GuiFont() {
    for (char32_t character = ' '; character <= '~'; ++character) characters.insert(character);
}

void GuiFont::Note(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        const char32_t character = NextCharacter(text, position);
        // Printable ASCII is there from the start. Only a character that was not yet in the set
        // makes the atlas stale.
        if (character > '~' && character <= IM_UNICODE_CODEPOINT_MAX) isStale |= characters.insert(character).second;
    }
}

void GuiFont::Refresh(ImFontAtlas& atlas) {
    if (!std::exchange(isStale, false)) return;
    atlas.Clear();
    ImFont& font = AddBaseFont(atlas);
    std::vector<PlacedGlyph> glyphs;
    for (const char32_t character : characters) {
        FontFace* face = SystemFonts::FaceWith(character);
        if (!face) continue;
        GlyphImage image = face->Draw({character, guiGlyphSize});
        // Braces evaluate from left to right, so `Reserve` reads the image before it is moved
        // away.
        glyphs.push_back({Reserve(atlas, font, character, image), std::move(image)});
    }

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas and so settles where the rectangles lie; no place can be looked
    // up before it.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    for (const PlacedGlyph& glyph : glyphs) Paint(glyph.image, *atlas.GetCustomRectByIndex(glyph.place), pixels, width);
    texture = Make<Texture2D>(width, height, TextureFormat::Alpha8);
    texture->Write({0, 0, width, height}, ByteView(pixels, static_cast<size_t>(width) * height));
    // The atlas keeps a bare pointer, so the `texture` member has to hold the texture for as long
    // as the atlas is drawn with.
    atlas.SetTexID(static_cast<Texture*>(texture.Get()));
}

} // namespace vorpel
