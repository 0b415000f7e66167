#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// `format` with each "{0}" replaced by `value`, written as in the invariant culture; "{{" and "}}" stand for a brace.
/// "{0,6}" and "{0,-6}" pad to a width. After a colon stands a standard format, a letter with an optional precision
/// ("C", "D3", "E2", "F1", "G", "N0", "P", "R", "X2"), or a pattern such as "00", "#,##0", "0.0%" or "0;-0;'none'".
/// Throws for an unknown letter and for any other use of braces.
std::string FormatNumber(std::string_view format, int value);

} // namespace vorpel
