#include <gmock/gmock.h>

#include "engine/base/Unicode.h"

namespace vorpel {

TEST(Unicode, TrimsEveryKindOfWhiteSpaceButNoOther) {
    const std::pair<const char*, const char*> cases[] = {
        {"\t\n\v\f\r a b \u0085\u00A0\u1680", "a b"},
        {"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000x", "x"},
        {"\u200Bx\uFEFF", "\u200Bx\uFEFF"},
        {" \u3000 ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimWhiteSpace(text), trimmed) << text;
}

TEST(Unicode, LowersEveryScriptThatHasCase) {
    std::string lowered;
    for (const char32_t character : std::u32string_view(U"AZÀÞĀŸǅΣЀЯԱႠᎠẞΩKⅫⒶＡ𐐀𞤀İ1ß×"))
        AppendLowerCase(lowered, character);
    EXPECT_EQ(lowered, "azàþāÿǆσѐяաⴀꭰßωkⅻⓐａ𐐨𞤢i̇1ß×");
}

} // namespace vorpel
