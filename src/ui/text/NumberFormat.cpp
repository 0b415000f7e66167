/*
 * Writes one integer into a composite format string. `FormatNumber` copies plain text and hands
 * what stands between braces to `FillItem`, which splits it into index, width and style; `Spell`
 * then sends the style to `Standard` or to `FillPattern`. A part that can't be read travels back
 * up as an empty optional, and only `FormatNumber` turns it into an error.
 */
#include "ui/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/base/Error.h"
#include "ui/text/DecimalDigits.h"
#include "ui/text/NumberPattern.h"

namespace vorpel {
namespace {

// Numbers are written as in the invariant culture, the same on every device.
constexpr std::string_view currencySymbol = "¤";
constexpr int widest = 999;
constexpr int usualDecimals = 2;
constexpr int usualExponentDecimals = 6;
constexpr int exponentDigits = 3;
constexpr int generalExponentDigits = 2;
constexpr int percentScale = 2;
constexpr int lowestPlainScale = -3;

// Accepts a number only if it fills the whole text, so "", " 3" and "3x" give none. The clamp
// bounds how long a result can get: "F5000" writes 999 decimals.
std::optional<int> ReadCount(std::string_view text) {
    int count = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return std::clamp(count, -widest, widest);
}

/// The whole part and `decimals` places, rounded.
std::string Fixed(DecimalDigits number, int decimals, bool grouped) {
    number.Round(number.point + decimals);
    std::string text;
    for (int place = number.point; place > 0; --place) {
        text += number.At(number.point - place);
        // The comma follows a digit when the places still to come make whole groups. With groups
        // of three, 12345 gets it after the 2, at place 4, and the units never get one.
        if (grouped && place > 1 && (place - 1) % DecimalDigits::groupSize == 0) text += ',';
    }
    if (text.empty()) text = "0";
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.At(number.point + place);
    return text;
}

/// One digit before the point, `decimals` after it, and the power of ten.
std::string Scientific(DecimalDigits number, int decimals, char letter, int leastExponentDigits) {
    number.Round(decimals + 1);
    // For 12345 with two decimals the point stands after five digits, so the exponent is 4 and the
    // text is "1.23E+004". Zero has no leading digit to count from and takes exponent 0.
    const int exponent = number.IsZero() ? 0 : number.point - 1;
    std::string text(1, number.At(0));
    if (decimals > 0) text += '.';
    for (int place = 1; place <= decimals; ++place) text += number.At(place);
    return fmt::format("{}{}{}{:0{}}", text, letter, exponent < 0 ? '-' : '+', std::abs(exponent), leastExponentDigits);
}

/// As few digits as show the number to `precision` of them; beyond that a power of ten.
std::string General(DecimalDigits number, int precision, char letter) {
    number.Round(precision);
    const int decimals = static_cast<int>(number.digits.size()) - number.point;
    // With precision 3, 12345 is rounded to 123 but still has five whole places, so it becomes
    // "1.23E+04"; with precision 5 it is written out as "12345".
    if (number.point > precision || number.point < lowestPlainScale) {
        return Scientific(number, static_cast<int>(number.digits.size()) - 1, letter, generalExponentDigits);
    }
    return Fixed(number, std::max(0, decimals), false);
}

// The writers above spell only the magnitude; the minus is put in front here, and never before a
// zero.
std::string Signed(const DecimalDigits& number, std::string text) {
    return number.isNegative && !number.IsZero() ? '-' + text : text;
}

std::optional<std::string> Standard(char style, std::optional<int> precision, int value) {
    DecimalDigits number(value);
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(style)));
    const int decimals = precision.value_or(usualDecimals);
    switch (upper) {
        case 'C': {
            const std::string amount = fmt::format("{}{}", currencySymbol, Fixed(number, decimals, true));
            // A negative amount is marked by parentheses instead of a minus: -5 gives "(¤5.00)".
            return number.isNegative ? fmt::format("({})", amount) : amount;
        }
        // Widened to 64 bits first, since the lowest int has no positive counterpart in 32. The
        // padding does not count the sign: "D3" of -7 is "-007".
        case 'D': return Signed(number, fmt::format("{:0{}}", std::abs(std::int64_t{value}), precision.value_or(0)));
        case 'E':
            return Signed(number, Scientific(number, precision.value_or(usualExponentDecimals), style, exponentDigits));
        case 'F': return Signed(number, Fixed(number, decimals, false));
        case 'G':
            if (precision.value_or(0) == 0) return std::to_string(value);
            return Signed(number, General(number, *precision, style == 'G' ? 'E' : 'e'));
        case 'N': return Signed(number, Fixed(number, decimals, true));
        case 'P': {
            // Moving the point two places multiplies by a hundred: 5 becomes "500.00 %".
            number.point += percentScale;
            return Signed(number, Fixed(number, decimals, true) + " %");
        }
        case 'R': return std::to_string(value);
        case 'X':
            // The cast shows the two's complement bits, so -1 becomes "FFFFFFFF" and no sign is
            // needed.
            return style == 'X' ? fmt::format("{:0{}X}", static_cast<unsigned>(value), precision.value_or(0))
                                : fmt::format("{:0{}x}", static_cast<unsigned>(value), precision.value_or(0));
        default: return std::nullopt;
    }
}

/// A letter with an optional precision is a standard format; anything else is a pattern.
std::optional<std::string> Spell(std::string_view style, int value) {
    if (style.empty()) return std::to_string(value);
    // "D3" is a standard format and "0.0" a pattern. A lone unknown letter also counts as standard
    // and so fails, instead of being copied as a pattern would copy it.
    const bool isStandard = std::isalpha(static_cast<unsigned char>(style[0])) &&
                            std::all_of(style.begin() + 1, style.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isStandard) return FillPattern(style, value);
    const std::optional<int> precision = style.size() > 1 ? ReadCount(style.substr(1)) : std::nullopt;
    return Standard(style[0], precision, value);
}

/// `item` is what stands between the braces.
std::optional<std::string> FillItem(std::string_view item, int value) {
    // The colon is looked for first, so that a comma in the style, as in "0:#,##0", is not taken
    // for the start of a width.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> width = comma != head.npos ? ReadCount(head.substr(comma + 1)) : 0;
    // An index that is empty or unreadable also differs from 0, so "{}" and "{1}" are both
    // refused.
    if (ReadCount(head.substr(0, comma)) != 0 || !width) return std::nullopt;
    const std::optional<std::string> text = Spell(colon != item.npos ? item.substr(colon + 1) : "", value);
    if (!text) return std::nullopt;
    // A negative width pads on the right. "{0,6:D3}" of 7 gives three spaces and "007".
    return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

} // namespace

std::string FormatNumber(std::string_view format, int value) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (format.substr(at + 1).starts_with(letter)) {
            text += format[++at];
        } else {
            // A single "}" outside an item gets no end, and so takes the same way to the error as
            // a "{" that is never closed.
            const size_t end = letter == '{' ? format.find('}', at) : format.npos;
            const auto item = end != format.npos ? FillItem(format.substr(at + 1, end - at - 1), value) : std::nullopt;
            if (!item) throw Error("\"{}\" is no format for one number", format);
            text += *item;
            at = end;
        }
    }
    return text;
}

} // namespace vorpel
