#include "editor/Decimals.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vorpel {
namespace {

/// The double nearest to `value` × 10^`shift`, once `value` has been cut to that many significant digits.
double ToSignificantDigits(float value, int digits, int shift = 0) {
    if (!std::isfinite(value)) return value;
    const std::string scientific = fmt::format("{:.{}e}", static_cast<double>(value), digits - 1);
    const size_t mark = scientific.find('e');
    const std::string shifted =
        fmt::format("{}e{}", scientific.substr(0, mark), std::stoi(scientific.substr(mark + 1)) + shift);
    double number = 0;
    std::from_chars(shifted.data(), shifted.data() + shifted.size(), number);
    return number;
}

} // namespace

std::string GeneralForm(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

double RoundToHundredths(float value) {
    constexpr int floatDigits = 7;
    constexpr float withoutFraction = 1e7f;
    if (std::abs(value) >= withoutFraction) return ToSignificantDigits(value, floatDigits);
    // Moving the point in the text, and not by a multiplication, keeps a half exactly a half.
    return std::round(ToSignificantDigits(value, floatDigits, 2)) / 100;
}

double Widen(float value) {
    constexpr int doubleDigits = 15;
    return ToSignificantDigits(value, doubleDigits);
}

} // namespace vorpel
