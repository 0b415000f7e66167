#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// Replaces backslash escapes as a regular expression reads them: \n and its kin, \xHH, \uHHHH, \cX, up to three
/// octal digits, and any character that is not part of a word, which stands for itself. Throws for any other.
std::string RegexUnescape(std::string_view text);

} // namespace vorpel
