#pragma once

#include "engine/font/BitmapFont.h"
#include "support/TestAssets.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {

constexpr auto latinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr auto chineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Two fonts of printable ASCII for tests that reason about positions. At font size 10 every glyph is a square of 8
// that lies 1 to the right of its pen and hangs from the top of its line; pens and lines are 10 apart.

inline Ref<Font> BlockFont() {
    std::vector<BitmapGlyph> glyphs;
    for (int id = ' '; id <= '~'; ++id) glyphs.push_back({id, {0, 0, 1, 1}, {1, 0, 8, 8}, 10});
    const auto font = Make<BitmapFont>();
    font->SetGlyphs(glyphs);
    font->texture = Texture2D::White();
    font->size = 10;
    font->ascent = 8;
    font->descent = 2;
    return font;
}

inline Ref<SDFFont> BlockSDFFont() {
    std::vector<SDFCharInfo> glyphs;
    for (int id = '!'; id <= '~'; ++id) glyphs.push_back({id, {0, 0, 1, 1}, {1, -8, 8, 8}, 10});
    const auto font = Make<SDFFont>();
    font->SetCharInfos(glyphs);
    font->texture = Make<Texture2D>(1, 1);
    font->pointSize = 10;
    font->lineHeight = 10;
    return font;
}

/// Real glyphs for just those characters, baked as packing does it.
inline Ref<SDFFont> BakedFont(std::string_view characters) {
    const std::string recipe = fmt::format(R"({{"fonts": ["{}", "{}"], "characters": "{}", "ascii": false}})",
                                           latinFontFile, chineseFontFile, characters);
    return OpenAssets({{"baked.sdffont", recipe}})->LoadAsset<SDFFont>("baked");
}

} // namespace vorpel
