#pragma once

#include "engine/font/FontFace.h"

namespace vorpel {

/// The fonts that come with the machine: one for Latin text, and one for Chinese. Each is opened when it is first
/// needed.
class SystemFonts {
public:
    /// The first of them that has the character, if any.
    static FontFace* FaceWith(char32_t character);
};

} // namespace vorpel
