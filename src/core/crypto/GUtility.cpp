#include "core/crypto/GUtility.h"

#include "engine/base/Utf.h"
#include "engine/io/Md5.h"
#include "engine/object/Class.h"

namespace vorpel {

void GUtility::Describe(Class<GUtility>& c) {
    c.Method<&GUtility::HashString>("HashString");
    c.Method<&GUtility::Md5Sum>("Md5Sum");
}
VORPEL_REGISTER(GUtility);

int GUtility::HashString(std::string_view text) {
    constexpr std::uint32_t offsetBasis = 0x811C9DC5;
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = offsetBasis;
    for (const char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * prime;
    return static_cast<int>(hash & 0x7FFFFFFF);
}

std::string GUtility::Md5Sum(std::string_view text) {
    Bytes ascii;
    for (const char16_t unit : ToUtf16(text)) ascii.push_back(static_cast<std::uint8_t>(unit <= 0x7F ? unit : u'?'));
    return Md5::HexOf(ascii);
}

} // namespace vorpel
