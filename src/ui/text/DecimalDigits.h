#pragma once

#include <string>

namespace vorpel {

/// A number as the formatting of numbers sees it: 0.d1d2d3… × 10^`point`, where `digits` end in no zero. Zero has no
/// digits.
struct DecimalDigits {
    static constexpr int groupSize = 3; ///< Digits between two group separators.

    explicit DecimalDigits(int value);

    /// Rounds half away from zero, to `kept` digits from the first.
    void Round(int kept);

    /// The digit at that place, counted from the first, and 0 beyond the last.
    char At(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }

    bool IsZero() const { return digits.empty(); }

    std::string digits;
    int point = 0;
    bool isNegative = false;
};

} // namespace vorpel
