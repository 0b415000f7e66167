#pragma once

#include <set>
#include <string_view>

#include "engine/render/Texture2D.h"

struct ImFontAtlas;

namespace vorpel {

/// The font of the immediate-mode GUI. Its atlas holds only the characters that have been shown, taken from the system
/// fonts, so Chinese costs next to nothing and no character is too rare.
class GuiFont {
public:
    static constexpr int lineHeight = 18;

    GuiFont();

    /// Characters that are new can be drawn from the next frame on.
    void Note(std::string_view text);

    /// Builds the atlas again if there are new characters. Only between the GUI's frames.
    void Refresh(ImFontAtlas& atlas);

private:
    std::set<char32_t> characters;
    Ref<Texture2D> texture;
    bool isStale = true;
};

} // namespace vorpel
