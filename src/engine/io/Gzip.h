#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"

namespace vorpel {

class Gzip {
public:
    static constexpr size_t defaultLimit = 256 << 20;

    /// The same input always gives the same bytes.
    static Bytes Compress(ByteView plain);

    /// Throws for a stream that is foreign, corrupt or cut off, or that unpacks to more than `limit` bytes.
    static Bytes Decompress(ByteView packed, size_t limit = defaultLimit);
};

} // namespace vorpel
