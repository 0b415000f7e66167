// A picture from the web is decoded or refused.

#include "engine/base/Error.h"
#include "engine/io/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    try {
        Image::Decode({data, size});
    } catch (const Error&) {
        // Refused.
    }
    return 0;
}
