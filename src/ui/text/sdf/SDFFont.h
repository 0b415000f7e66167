#pragma once

#include <unordered_map>

#include "engine/render/Geometry.h"
#include "engine/render/Texture2D.h"
#include "ui/text/sdf/SDFCharInfo.h"
#include "ui/text/sdf/SDFLayout.h"

namespace vorpel {

/// A fixed set of glyphs stored as distance fields: one atlas is sharp at every size, and an outline costs one copy of
/// the mesh.
class SDFFont : public Object {
public:
    static void Describe(Class<SDFFont, Object>& c);

    /// What needs no glyph: the layout has its own widths for it.
    static bool IsWhiteSpace(char16_t unit);

    /// Whether it has a picture for every unit that needs one.
    bool CheckCouldSDF(std::u16string_view s) const;

    Vector2 GetPreferredSize(std::u16string_view s, const SDFGenerateInfo& info);

    /// Replaces the mesh by that of `s`. `pw` and `ph` get the size that the text reports.
    void Generate(Geometry& vh, std::u16string_view s, const SDFGenerateInfo& info, float& pw, float& ph);

    /// Puts the copies that `info` asks for under a mesh: its outline, and the shadow of both.
    static void AddOutlineAndShadow(Geometry& vh, const SDFGenerateInfo& info);

    /// Of the last text that was generated, until another is generated or measured.
    const SDFLayout& LastLayout() const { return layout; }

    const std::vector<SDFCharInfo>& CharInfos() const { return charInfos; }
    void SetCharInfos(std::vector<SDFCharInfo> table);

    /// Null when the table lacks it.
    const SDFCharInfo* Find(char16_t unit) const;

    /// From font units to those of the widget.
    float Scale(int fontSize) const { return DivideOr(static_cast<float>(fontSize), static_cast<float>(pointSize), 0); }

    Ref<Texture2D> texture;
    float lineHeight = 0;
    int pointSize = 0; ///< The font size at which a font unit is a unit of the widget.
    Vector3 sOffset;   ///< Moves every glyph.

    // Carried for tools; the layout reads none of these.
    int atlasSize = 0;
    float baseline = 0;
    float ascender = 0;
    float descender = 0;
    float centerLine = 0;
    float underLine = 0;
    float underLineSize = 0;

private:
    std::vector<SDFCharInfo> charInfos;
    std::unordered_map<int, SDFCharInfo> charMap;
    SDFLayout layout;
};

} // namespace vorpel
