/*
 * Splits an integer into decimal digits and rounds them as text, moving `point` when a carry adds
 * a place.
 */
#include "ui/text/DecimalDigits.h"

#include <algorithm>
#include <cstdlib>

namespace vorpel {

// Widened before the sign is dropped, since the lowest `int` has no positive counterpart.
DecimalDigits::DecimalDigits(int value) : digits(std::to_string(std::llabs(value))), isNegative(value < 0) {
    point = static_cast<int>(digits.size());
    Round(point);
}

void DecimalDigits::Round(int kept) {
    int length = std::max(0, std::min(kept, static_cast<int>(digits.size())));
    // A negative `kept` fails the first test and leaves zero without rounding.
    if (length == kept && length < std::ssize(digits) && digits[length] >= '5') {
        while (length > 0 && digits[length - 1] == '9') --length;
        if (length > 0) {
            ++digits[length - 1];
        } else {
            // Every kept digit was 9: 996 to two digits becomes "1" with `point` 4, which is 1000.
            digits = "1";
            length = 1;
            ++point;
        }
    }
    while (length > 0 && digits[length - 1] == '0') --length;
    digits.resize(length);
    if (length == 0) point = 0;
}

} // namespace vorpel
