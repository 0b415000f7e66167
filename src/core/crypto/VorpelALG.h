#pragma once

#include <string>
#include <string_view>

#include "engine/object/Object.h"

namespace vorpel {

/// The hex form of a name, from which the file names of packages and script files are made.
class VorpelALG {
public:
    static void Describe(Class<VorpelALG>& c);

    /// Each UTF-16 unit in lower-case hexadecimal, with at least two digits.
    static std::string EncodeHexString(std::string_view name);

    /// Two digits to a character, so only names within U+00FF come back. Throws for anything but such pairs.
    static std::string DecodeHexString(std::string_view hex);
};

} // namespace vorpel
