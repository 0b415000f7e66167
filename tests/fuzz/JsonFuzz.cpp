// Whatever is read as JSON is written as a text that reads the same.

#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    try {
        const Json json = Json::Parse(AsText({data, size}));
        if (Json::Parse(json.WriteIndented()) != json) std::abort();
    } catch (const Error&) {
        // Refused.
    }
    return 0;
}
