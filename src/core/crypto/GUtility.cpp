/*
 * Hashes text by its UTF-16 units, either with FNV-1a into an integer or with MD5 into hex digits.
 * Both methods convert the text first, so a result depends on those units and not on the UTF-8
 * bytes passed in.
 */
#include "core/crypto/GUtility.h"

#include "engine/base/Utf.h"
#include "engine/io/Md5.h"
#include "engine/object/Class.h"

namespace vorpel {

void GUtility::Describe(Class<GUtility>& c) {
    c.Doc("Hashes of text that the game's server computes in the same way.");
    c.Method<&GUtility::HashString>("HashString")
        .Doc("text", "The 32-bit FNV-1a hash of the UTF-16 units of `text` without its top bit: 0 to 2147483647.");
    c.Method<&GUtility::Md5Sum>("Md5Sum").Doc(
        "text", "The MD5, in 32 lower-case hex digits, of `text` as ASCII, each UTF-16 unit above 0x7F made \"?\".");
}
VORPEL_REGISTER(GUtility);

int GUtility::HashString(std::string_view text) {
    constexpr std::uint32_t offsetBasis = 0x811C9DC5;
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = offsetBasis;
    // Each 16-bit unit goes in whole, not byte by byte, and the unsigned product wraps modulo
    // 2^32.
    for (const char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * prime;
    // Without its top bit the value is never negative; empty text gives 0x011C9DC5.
    return static_cast<int>(hash & 0x7FFFFFFF);
}

std::string GUtility::Md5Sum(std::string_view text) {
    Bytes ascii;
    for (const char16_t unit : ToUtf16(text)) ascii.push_back(static_cast<std::uint8_t>(unit <= 0x7F ? unit : u'?'));
    return Md5::HexOf(ascii);
}

} // namespace vorpel
