#include "core/crypto/VorpelALG.h"

#include <charconv>
#include <iterator>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"
#include "engine/object/Class.h"

namespace vorpel {

void VorpelALG::Describe(Class<VorpelALG>& c) {
    c.Method<&VorpelALG::EncodeHexString>("EncodeHexString");
    c.Method<&VorpelALG::DecodeHexString>("DecodeHexString");
}
VORPEL_REGISTER(VorpelALG);

std::string VorpelALG::EncodeHexString(std::string_view name) {
    std::string hex;
    for (const unsigned unit : ToUtf16(name)) fmt::format_to(std::back_inserter(hex), "{:02x}", unit);
    return hex;
}

std::string VorpelALG::DecodeHexString(std::string_view hex) {
    std::string name;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string_view pair = hex.substr(i, 2);
        unsigned unit = 0;
        if (std::from_chars(pair.begin(), pair.end(), unit, 16).ptr - pair.begin() != 2) {
            throw Error("\"{}\" does not consist of pairs of hexadecimal digits", hex);
        }
        AppendCharacter(name, unit);
    }
    return name;
}

} // namespace vorpel
