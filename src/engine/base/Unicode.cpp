/*
 * Classifies, trims and lowers text one code point at a time, decoding with NextCharacter and
 * encoding with AppendCharacter. White space is looked up in a table here; lower case comes from
 * the C library, apart from one mapping made by hand.
 */
#include "engine/base/Unicode.h"

#include <algorithm>
#include <array>
#include <cwctype>

#include <locale.h>

#include "engine/base/Utf.h"

namespace vorpel {
namespace {

// Must stay in ascending order, which the binary search depends on.
constexpr std::array<char32_t, 25> whiteSpace = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                                                 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                                 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

constexpr char32_t capitalIWithDot = 0x130;
constexpr char32_t combiningDotAbove = 0x307;

/// The C library's tables of the neutral locale hold Unicode's one-to-one mappings.
locale_t UnicodeLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return locale;
}

} // namespace

bool IsWhiteSpace(char32_t character) {
    return std::ranges::binary_search(whiteSpace, character);
}

std::string_view TrimWhiteSpace(std::string_view text) {
    // The bounds start crossed and stay so for empty or blank text. For " a b " they settle at 1
    // and 4, which gives "a b": the inner space moves neither bound but lies between them.
    size_t start = text.size();
    size_t end = 0;
    for (size_t position = 0; position < text.size();) {
        const size_t at = position;
        if (IsWhiteSpace(NextCharacter(text, position))) continue;
        start = std::min(start, at);
        end = position;
    }
    return start < end ? text.substr(start, end - start) : std::string_view();
}

void AppendLowerCase(std::string& text, char32_t character) {
    // The one mapping to more than one character that holds everywhere.
    if (character == capitalIWithDot) {
        AppendCharacter(text, 'i');
        return AppendCharacter(text, combiningDotAbove);
    }
    const locale_t locale = UnicodeLocale();
    const auto wide = static_cast<wint_t>(character);
    // newlocale gives null where that locale is missing; the current locale of the process then
    // decides.
    AppendCharacter(text, static_cast<char32_t>(locale ? towlower_l(wide, locale) : std::towlower(wide)));
}

} // namespace vorpel
