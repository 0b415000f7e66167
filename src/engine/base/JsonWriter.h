#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The pieces of JSON text, for code that writes it from something other than a `Json`.

namespace vorpel {

/// In quotes. Broken UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& text, std::string_view string);

void AppendJsonNumber(std::string& text, std::int64_t whole);

/// A whole number in plain digits, any other in the fewest that read back the same. Throws for infinity and NaN.
void AppendJsonNumber(std::string& text, double number);

} // namespace vorpel
