#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// How much of a text a typewriter has shown. It steps over tags, and closes the one that it is inside.
class Reveal {
public:
    bool IsComplete(std::u16string_view text) const { return mCurrentOffset >= text.size(); }

    /// Shows one more character of a text that is not complete; with `skipTag`, the one behind the tag that comes
    /// next. Returns the number of units in that character.
    int Advance(std::u16string_view text, bool skipTag);

    std::u16string Shown(std::u16string_view text) const;

private:
    void SkipTag(std::u16string_view text);

    size_t mCurrentOffset = 0;
    std::u16string tempRichSymbol; ///< The closing tag of the outermost open tag.
};

} // namespace vorpel
