#pragma once

#include <string>
#include <string_view>

// What Unicode says of characters, as far as text that people type needs it.

namespace vorpel {

/// Whether the character has the property White_Space.
bool IsWhiteSpace(char32_t character);

/// Without the white space at either end.
std::string_view TrimWhiteSpace(std::string_view text);

/// Appends the character in lower case by Unicode's full mapping, which may give more than one character. The mappings
/// that depend on a language or on the characters around are not made.
void AppendLowerCase(std::string& text, char32_t character);

} // namespace vorpel
