// Whatever is read as JSON is written as a text that reads the same, and any bytes written as a JSON string read back
// as themselves, with broken UTF-8 made whole.

#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    const std::string_view bytes = AsText({data, size});
    try {
        const Json json = Json::Parse(bytes);
        if (Json::Parse(json.WriteIndented()) != json) std::abort();
    } catch (const Error&) {
        // Refused.
    }
    JsonText quoted;
    AppendJsonString(quoted, bytes);
    if (Json::Parse(quoted.View()) != Json(RepairUtf8(bytes))) std::abort();
    return 0;
}
