/*
 * Describes the base class of fonts and offers its texture as a property through the virtual
 * GetTexture, so each kind of font supplies its own.
 */
#include "engine/font/Font.h"

#include "engine/object/Class.h"

namespace vorpel {

void Font::Describe(Class<Font, Object>& c) {
    c.Doc("Glyphs and the texture that holds their pictures, for the texts that draw with it.");
    c.Property<&Font::GetTexture>("texture").Doc(
        "The texture that holds its glyphs now; a new glyph may put another in its place, and the old one stays as it "
        "was.");
}

VORPEL_REGISTER_ENGINE(Font);

} // namespace vorpel
