#pragma once

#include <string>

// How the level editor writes numbers.

namespace vorpel {

/// At most seven significant digits, and no trailing zeros: "12.5", "30".
std::string GeneralForm(float value);

/// To seven significant digits and then to two decimals, halves away from zero. The first step is what makes the float
/// nearest to 1.005, which lies below it, 1.01.
double RoundToHundredths(float value);

/// To fifteen significant digits: 0.1f gives 0.100000001490116.
double Widen(float value);

} // namespace vorpel
