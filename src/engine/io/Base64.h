#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace vorpel {

/// The standard alphabet, padded, in one line.
class Base64 {
public:
    static std::string Encode(ByteView bytes);

    /// Skips white space, and throws for anything else that does not belong.
    static Bytes Decode(std::string_view text);
};

} // namespace vorpel
