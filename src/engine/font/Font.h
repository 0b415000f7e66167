#pragma once

#include <span>

#include "engine/font/Glyph.h"
#include "engine/render/Texture2D.h"

namespace vorpel {

/// Glyphs and the texture that holds their pictures.
class Font : public Object {
public:
    static void Describe(Class<Font, Object>& c);

    virtual LineMetrics Metrics(int size) = 0;

    /// Measuring draws nothing: the glyph has texture coordinates only once it has been requested.
    virtual Glyph Find(GlyphKey key) = 0;

    /// Brings the pictures of all these glyphs into the texture together, as far as one texture can hold them.
    virtual void Request(std::span<const GlyphKey>) {}

    /// The texture that `Find` speaks of at present. A request may put another in its place; the old one never
    /// changes again, so a mesh that keeps it goes on drawing right.
    virtual Ref<Texture2D> GetTexture() = 0;
};

} // namespace vorpel
