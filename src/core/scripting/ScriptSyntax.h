#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// Throws "FILE:LINE: what is wrong" unless `text` is Lua source that compiles. None of it runs.
void CheckScriptSyntax(std::string_view text, const std::string& file);

} // namespace vorpel
