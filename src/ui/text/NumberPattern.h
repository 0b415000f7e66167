#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// `value` written by a pattern such as "#,##0.00", "0%", "0.0‰", "0.00E+00" or "+0;-0;'none'": its zeros and number
/// signs stand for digits, and whatever else it holds is copied.
std::string FillPattern(std::string_view pattern, int value);

} // namespace vorpel
