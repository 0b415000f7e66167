/*
 * Writes a name as hex digits of its UTF-16 units and reads such digits back two at a time. The
 * two directions match only for units up to 0xFF, since a larger one takes three or four digits:
 * U+4E2D is written "4e2d" and read back as "N-".
 */
#include "core/crypto/VorpelALG.h"

#include <charconv>
#include <iterator>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"
#include "engine/object/Class.h"

namespace vorpel {

void VorpelALG::Describe(Class<VorpelALG>& c) {
    c.Doc("The hex form of a name, from which the file names of packages and script files are made.");
    c.Method<&VorpelALG::EncodeHexString>("EncodeHexString")
        .Doc("name", "Each UTF-16 unit of `name` in lower-case hex with at least two digits: \"ab\" gives \"6162\".");
    c.Method<&VorpelALG::DecodeHexString>("DecodeHexString")
        .Doc(
            "hex",
            "The name of two hex digits to a character, so only those up to U+00FF come back; other text is an error.");
}
VORPEL_REGISTER(VorpelALG);

std::string VorpelALG::EncodeHexString(std::string_view name) {
    std::string hex;
    // Held as `unsigned` so that it is formatted as a number and not as a character.
    for (const unsigned unit : ToUtf16(name)) fmt::format_to(std::back_inserter(hex), "{:02x}", unit);
    return hex;
}

std::string VorpelALG::DecodeHexString(std::string_view hex) {
    std::string name;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string_view pair = hex.substr(i, 2);
        unsigned unit = 0;
        // Both characters must be digits. An odd length leaves a last piece of one character,
        // which fails here too.
        if (std::from_chars(pair.begin(), pair.end(), unit, 16).ptr - pair.begin() != 2) {
            throw Error("\"{}\" does not consist of pairs of hexadecimal digits", hex);
        }
        AppendCharacter(name, unit);
    }
    return name;
}

} // namespace vorpel
