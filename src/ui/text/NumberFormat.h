#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// `format` with each "{0}" replaced by `value`; "{{" and "}}" stand for a brace. "{0,6}" and "{0,-6}" pad to a
/// width. After a colon may stand "D3" (at least three digits), "X2" (hexadecimal), "F1" (one decimal), "N0" (with
/// separators) or a pattern such as "00" or "#,##0". Throws for any other use of braces.
std::string FormatNumber(std::string_view format, int value);

} // namespace vorpel
