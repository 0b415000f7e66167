/*
 * Cuts links out of a text in one forward pass, eating `source` from the front while `stripped`
 * grows, so `source` must not be a view of `stripped`.
 */
#include "ui/text/markup/LinkTags.h"

#include "engine/base/Utf.h"

namespace vorpel {

void StripLinkTags(std::u16string_view source, std::u16string& stripped, std::vector<ClickableTextEntry>& links) {
    constexpr std::u16string_view openingTag = u"<url=";
    constexpr std::u16string_view closingTag = u"</url>";

    stripped.clear();
    links.clear();
    while (true) {
        const size_t opening = source.find(openingTag);
        // Without an opening tag the search starts at `npos` and finds nothing, so one test covers
        // both tags.
        const size_t closing = source.find(closingTag, opening);
        if (closing == source.npos) break;

        const size_t end = closing + closingTag.size();
        const size_t valueStart = opening + openingTag.size();
        const size_t valueEnd = source.find('>', valueStart);
        // `go <url=a>here</url>!` gives `go here!` with the value `a` and the units 3 to 7. In
        // `<url=x</url>` the first `>` belongs to the closing tag, so the stretch stays as
        // written.
        if (valueEnd < closing) {
            stripped.append(source.substr(0, opening));
            ClickableTextEntry& link = links.emplace_back();
            link.ShowWord = ToUtf8(source.substr(valueStart, valueEnd - valueStart));
            link.StartIndex = static_cast<int>(stripped.size());
            stripped.append(source.substr(valueEnd + 1, closing - valueEnd - 1));
            link.EndIndex = static_cast<int>(stripped.size());
        } else {
            stripped.append(source.substr(0, end));
        }
        source.remove_prefix(end);
    }
    stripped.append(source);
}

} // namespace vorpel
