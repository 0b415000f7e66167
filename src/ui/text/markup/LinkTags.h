#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"

namespace vorpel {

/// A link inside a text.
struct ClickableTextEntry {
    std::string ShowWord;    ///< The link's value, which a click reports.
    int StartIndex = 0;      ///< The first of its units in the stripped text.
    int EndIndex = 0;        ///< The unit after its last.
    std::vector<Rect> Rects; ///< One for each line that it covers, once the text is laid out.
};

/// Turns each <url=value>words</url> of `source` into the words alone in `stripped` and one of `links`.
/// Markup that is not complete stays as written.
void StripLinkTags(std::u16string_view source, std::u16string& stripped, std::vector<ClickableTextEntry>& links);

} // namespace vorpel
