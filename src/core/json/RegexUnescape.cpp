/*
 * Copies text into UTF-16 units and replaces each backslash escape on the way. The main loop cuts
 * the text at the next backslash, and the `Take` helpers then consume the escape from the front of
 * the same view. What they consume is not searched again, so an escaped backslash cannot start
 * another escape.
 */
#include "core/json/RegexUnescape.h"

#include <cctype>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

char16_t TakeDigits(std::string_view& rest, int base, size_t fewest, size_t most) {
    const std::string_view digits = rest.substr(0, most);
    unsigned value = 0;
    // Parsing stops at the first character that is no digit in `base`, so `count` may be below
    // `most`.
    const size_t count = std::from_chars(digits.begin(), digits.end(), value, base).ptr - digits.begin();
    if (count < fewest) throw Error("an escape lacks hexadecimal digits");
    rest.remove_prefix(count);
    return static_cast<char16_t>(value);
}

char16_t TakeControl(std::string_view& rest) {
    const int letter = rest.empty() ? 0 : std::toupper(static_cast<unsigned char>(rest.front()));
    // After upper-casing, `@` to `_` map to 0 to 31: `\cj` gives 10, a line feed.
    if (letter < '@' || letter > '_') throw Error("\\c is not followed by a control letter");
    rest.remove_prefix(1);
    return static_cast<char16_t>(letter - '@');
}

/// `rest` begins behind a backslash.
char32_t TakeEscape(std::string_view& rest) {
    // The two strings run in parallel: the letter at an index has its meaning at the same index.
    constexpr std::string_view letters = "abefnrtv";
    constexpr std::string_view meanings = "\a\b\x1B\f\n\r\t\v";
    if (rest.empty()) throw Error("the text ends in a backslash");
    // Three octal digits can exceed a byte, so the value is cut to its low eight bits: `\777`
    // gives 255.
    if (rest.front() >= '0' && rest.front() <= '7') return TakeDigits(rest, 8, 1, 3) & 0xFF;

    size_t length = 0;
    const char32_t mark = NextCharacter(rest, length);
    rest.remove_prefix(length);
    if (mark == 'x') return TakeDigits(rest, 16, 2, 2);
    if (mark == 'u') return TakeDigits(rest, 16, 4, 4);
    if (mark == 'c') return TakeControl(rest);
    if (mark >= 0x80) return mark;

    const auto letter = static_cast<char>(mark);
    if (const size_t index = letters.find(letter); index != letters.npos) return meanings[index];
    // Word characters without a meaning, such as `\q` or `\8`, are errors, while `\.` goes on to
    // give a dot.
    if (std::isalnum(letter) || letter == '_') throw Error("\\{} is not an escape", letter);
    return mark;
}

} // namespace

std::string RegexUnescape(std::string_view text) {
    // By units, so that two \u escapes can make one character.
    std::u16string units;
    for (size_t slash = text.find('\\'); slash != text.npos; slash = text.find('\\')) {
        units += ToUtf16(text.substr(0, slash));
        text.remove_prefix(slash + 1);
        const char32_t character = TakeEscape(text);
        if (character > 0xFFFF) {
            // Reached only by a character written directly behind the backslash; it is stored as
            // two units.
            AppendCharacter(units, character);
        } else {
            units += static_cast<char16_t>(character);
        }
    }
    return ToUtf8(units + ToUtf16(text));
}

} // namespace vorpel
