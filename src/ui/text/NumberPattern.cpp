#include "ui/text/NumberPattern.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "ui/text/DecimalDigits.h"

namespace vorpel {
namespace {

constexpr std::string_view perMille = "‰";
constexpr int widestExponent = 10;
constexpr int noZero = std::numeric_limits<int>::max();

/// Where a quoted text or an escaped character that starts at `at` ends.
size_t SkipLiteral(std::string_view pattern, size_t at) {
    const char letter = pattern[at];
    if (letter == '\\') return std::min(at + 2, pattern.size());
    if (letter != '\'' && letter != '"') return at + 1;
    const size_t closing = pattern.find(letter, at + 1);
    return closing == pattern.npos ? pattern.size() : closing + 1;
}

/// The part of the pattern for positive numbers, negative ones or zero. A part that is missing or empty falls back to
/// the first.
std::string_view Section(std::string_view pattern, int wanted) {
    std::string_view found;
    int section = 0;
    size_t start = 0;
    for (size_t at = 0; at <= pattern.size(); at = SkipLiteral(pattern, at)) {
        if (at < pattern.size() && pattern[at] != ';') continue;
        if (section == 0) found = pattern.substr(0, at);
        if (section == wanted && at > start) return pattern.substr(start, at - start);
        if (at == pattern.size()) break;
        ++section;
        start = at + 1;
    }
    return found;
}

/// Where an exponent such as "E+00" that starts at `at` ends; `at` itself when none starts there.
size_t ExponentEnd(std::string_view pattern, size_t at) {
    if (pattern[at] != 'E' && pattern[at] != 'e') return at;
    size_t zeros = at + 1;
    if (zeros < pattern.size() && (pattern[zeros] == '+' || pattern[zeros] == '-')) ++zeros;
    if (zeros == pattern.size() || pattern[zeros] != '0') return at;
    return std::min(pattern.find_first_not_of('0', zeros), pattern.size());
}

/// What the placeholders of a section ask for.
struct PatternLayout {
    explicit PatternLayout(std::string_view section);

    int digitCount = 0;     ///< Placeholders in all.
    int decimalPos = -1;    ///< Placeholders before the decimal point.
    int firstZero = noZero; ///< The first "0", counted in placeholders.
    int lastZero = 0;       ///< Placeholders up to the last "0".
    int scaleAdjust = 0;    ///< A power of ten: up for "%" and "‰", down for each "," before the point.
    bool isGrouped = false;
    bool isScientific = false;
};

PatternLayout::PatternLayout(std::string_view section) {
    int commaPos = -1;
    int commaCount = 0;
    for (size_t at = 0; at < section.size(); at = SkipLiteral(section, at)) {
        switch (section[at]) {
            case '#': ++digitCount; break;
            case '0':
                firstZero = std::min(firstZero, digitCount);
                lastZero = ++digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount == 0 || decimalPos >= 0) break;
                if (commaPos == digitCount) {
                    ++commaCount;
                    break;
                }
                isGrouped = isGrouped || commaPos >= 0;
                commaPos = digitCount;
                commaCount = 1;
                break;
            case '%': scaleAdjust += 2; break;
            default:
                if (section.substr(at).starts_with(perMille)) scaleAdjust += 3;
        }
        if (const size_t end = ExponentEnd(section, at); end != at) {
            isScientific = true;
            at = end - 1;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (commaPos == decimalPos) scaleAdjust -= DecimalDigits::groupSize * commaCount;
    if (commaPos >= 0 && commaPos != decimalPos) isGrouped = true;
}

/// Writes the digits into the section's text. Places count down: 1 is the units, 0 the first decimal.
class PatternWriter {
public:
    PatternWriter(const PatternLayout& layout, const DecimalDigits& number)
        : layout(layout),
          number(number),
          forcedWhole(std::max(0, layout.decimalPos - layout.firstZero)),
          forcedDecimals(std::min(0, layout.decimalPos - layout.lastZero)) {
        place = layout.isScientific ? layout.decimalPos : std::max(number.point, layout.decimalPos);
        surplus = layout.isScientific ? 0 : number.point - layout.decimalPos;
    }

    void Write(std::string_view section, std::string& text) {
        for (size_t at = 0; at < section.size();) {
            const char letter = section[at];
            if (surplus > 0 && (letter == '#' || letter == '0' || letter == '.')) WriteSurplus(text);
            switch (letter) {
                case '#':
                case '0': WritePlaceholder(text); break;
                case '.': WritePoint(text); break;
                case ',': break;
                case '\\':
                    if (at + 1 < section.size()) text += section[at + 1];
                    break;
                case '\'':
                case '"': {
                    const size_t end = SkipLiteral(section, at);
                    const bool isClosed = end - at >= 2 && section[end - 1] == letter;
                    text += section.substr(at + 1, end - at - (isClosed ? 2 : 1));
                    break;
                }
                default:
                    if (const size_t end = ExponentEnd(section, at); end != at) {
                        WriteExponent(section.substr(at, end - at), text);
                        at = end;
                        continue;
                    }
                    text += letter;
            }
            at = SkipLiteral(section, at);
        }
    }

private:
    void WriteDigit(char digit, std::string& text) {
        text += digit;
        if (layout.isGrouped && place > 1 && (place - 1) % DecimalDigits::groupSize == 0) text += ',';
    }

    void WriteSurplus(std::string& text) {
        for (; surplus > 0; --surplus, --place) WriteDigit(number.At(next++), text);
    }

    void WritePlaceholder(std::string& text) {
        if (surplus < 0) {
            ++surplus;
            if (place <= forcedWhole) WriteDigit('0', text);
        } else if (next < std::ssize(number.digits)) {
            WriteDigit(number.digits[next++], text);
        } else if (place > forcedDecimals) {
            WriteDigit('0', text);
        }
        --place;
    }

    void WritePoint(std::string& text) {
        if (place != 0 || wrotePoint) return;
        if (forcedDecimals < 0 || (layout.decimalPos < layout.digitCount && next < std::ssize(number.digits))) {
            text += '.';
            wrotePoint = true;
        }
    }

    /// Only the first exponent of a section is one; any later is copied.
    void WriteExponent(std::string_view written, std::string& text) {
        if (wroteExponent) {
            text += written;
            return;
        }
        wroteExponent = true;
        const size_t zeros = written.find('0');
        const int exponent = number.IsZero() ? 0 : number.point - layout.decimalPos;
        text += written[0];
        if (exponent < 0) text += '-';
        if (exponent >= 0 && written[1] == '+') text += '+';
        text += fmt::format("{:0{}}", std::abs(exponent), std::min<size_t>(written.size() - zeros, widestExponent));
    }

    const PatternLayout& layout;
    const DecimalDigits& number;
    const int forcedWhole;    ///< Places from which on "0" shows even before the first digit.
    const int forcedDecimals; ///< Places down to which "0" shows after the last digit.
    int place = 0;
    int surplus = 0; ///< Digits beyond the placeholders of the whole part while positive, placeholders beyond the
                     ///< digits while negative.
    int next = 0;    ///< The next of the number's digits.
    bool wrotePoint = false;
    bool wroteExponent = false;
};

} // namespace

std::string FillPattern(std::string_view pattern, int value) {
    DecimalDigits number(value);
    std::string_view section = Section(pattern, number.IsZero() ? 2 : number.isNegative ? 1 : 0);
    bool isFirst = section.data() == pattern.data();
    PatternLayout layout(section);
    if (!number.IsZero()) {
        number.point += layout.scaleAdjust;
        number.Round(layout.isScientific ? layout.digitCount : number.point + layout.digitCount - layout.decimalPos);
        if (number.IsZero()) {
            section = Section(pattern, 2);
            isFirst = section.data() == pattern.data();
            layout = PatternLayout(section);
        }
    }
    std::string text = number.isNegative && isFirst && !number.IsZero() ? "-" : "";
    PatternWriter(layout, number).Write(section, text);
    return text;
}

} // namespace vorpel
