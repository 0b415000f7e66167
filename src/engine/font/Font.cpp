#include "engine/font/Font.h"

#include "engine/object/Class.h"

namespace vorpel {

void Font::Describe(Class<Font, Object>& c) {
    c.Property<&Font::GetTexture>("texture");
}

VORPEL_REGISTER_ENGINE(Font);

} // namespace vorpel
