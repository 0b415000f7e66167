#pragma once

#include <string>
#include <string_view>

#include "engine/object/Object.h"

namespace vorpel {

/// Hashes of text that the game's server computes in the same way.
class GUtility {
public:
    static void Describe(Class<GUtility>& c);

    /// FNV-1a over the UTF-16 units, without its top bit.
    static int HashString(std::string_view text);

    /// The MD5 of the text as ASCII, in which every UTF-16 unit above 0x7F is "?".
    static std::string Md5Sum(std::string_view text);
};

} // namespace vorpel
