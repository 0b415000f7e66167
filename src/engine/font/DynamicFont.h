#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"

namespace vorpel {

/// A font that draws each glyph from its outline when it is first needed, into a texture that grows. What its own face
/// lacks comes from its fallbacks, and after them from the fonts of the system.
class DynamicFont : public Font {
public:
    static void Describe(Class<DynamicFont, Font>& c);

    DynamicFont() = default;
    explicit DynamicFont(std::shared_ptr<FontFace> face) : face(std::move(face)) {}

    /// The fonts of the system alone.
    static Ref<DynamicFont> Default();

    LineMetrics Metrics(int size) override;
    Glyph Find(GlyphKey key) override;
    void Request(std::span<const GlyphKey> keys) override;
    Ref<Texture2D> GetTexture() override;

    std::vector<Ref<DynamicFont>> fallbacks;

private:
    struct KnownGlyph {
        float advance = 0;
        Rect box;
        PixelRect texels; ///< Without area until the picture is in the atlas.
    };

    KnownGlyph& Entry(GlyphKey key);
    FontFace* FaceWith(char32_t character) const;
    FontFace* FaceFor(char32_t character) const;
    bool AddPictures(std::span<const GlyphKey> keys);
    void StartOver();

    std::shared_ptr<FontFace> face;
    std::unordered_map<std::uint64_t, KnownGlyph> glyphs;
    GlyphAtlas atlas;
    Ref<Texture2D> texture; ///< A copy of the atlas, made when it is asked for.
};

} // namespace vorpel
