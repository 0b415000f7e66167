#include "ui/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr int widest = 999;
constexpr int usualDecimals = 2;
constexpr int groupSize = 3;

std::optional<int> ReadCount(std::string_view text) {
    int count = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return std::clamp(count, -widest, widest);
}

std::string Decimal(int value, std::ptrdiff_t leastDigits, std::ptrdiff_t decimals, bool grouped) {
    std::string text = fmt::format("{:0{}}", std::abs(std::int64_t{value}), leastDigits);
    for (auto at = std::ssize(text) - groupSize; grouped && at > 0; at -= groupSize) text.insert(at, ",");
    if (decimals > 0) text.append(".").append(decimals, '0');
    return value < 0 ? '-' + text : text;
}

/// Whatever stands around the digits of the pattern is copied.
std::string FillPattern(std::string_view pattern, int value) {
    const size_t start = pattern.find_first_of("0#");
    if (start == pattern.npos) return std::string(pattern);
    const size_t end = std::min(pattern.find_first_not_of("0#,.", start), pattern.size());
    const std::string_view digits = pattern.substr(start, end - start);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string number =
        Decimal(value, std::ranges::count(whole, '0'), std::ranges::count(digits.substr(whole.size()), '0'),
                whole.find(',') != whole.npos);
    return fmt::format("{}{}{}", pattern.substr(0, start), number, pattern.substr(end));
}

std::string Spell(std::string_view style, int value) {
    if (style.empty()) return std::to_string(value);
    const std::optional<int> count = ReadCount(style.substr(1));
    if (style.size() > 1 && count.value_or(-1) < 0) return FillPattern(style, value);
    switch (style[0]) {
        case 'G':
        case 'g': return std::to_string(value);
        case 'D':
        case 'd': return Decimal(value, count.value_or(0), 0, false);
        case 'F':
        case 'f': return Decimal(value, 0, count.value_or(usualDecimals), false);
        case 'N':
        case 'n': return Decimal(value, 0, count.value_or(usualDecimals), true);
        case 'X': return fmt::format("{:0{}X}", static_cast<unsigned>(value), count.value_or(0));
        case 'x': return fmt::format("{:0{}x}", static_cast<unsigned>(value), count.value_or(0));
        default: return FillPattern(style, value);
    }
}

/// `item` is what stands between the braces.
std::optional<std::string> FillItem(std::string_view item, int value) {
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> width = comma != head.npos ? ReadCount(head.substr(comma + 1)) : 0;
    if (ReadCount(head.substr(0, comma)) != 0 || !width) return std::nullopt;
    const std::string text = Spell(colon != item.npos ? item.substr(colon + 1) : "", value);
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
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
