// A GZip stream is refused, or stays within its limit.

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/io/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    try {
        constexpr size_t limit = 1 << 16;
        if (Gzip::Decompress({data, size}, limit).size() > limit) std::abort();
    } catch (const Error&) {
        // Refused.
    }
    return 0;
}
