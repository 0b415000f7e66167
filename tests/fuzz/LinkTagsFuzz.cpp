/*
 * Strips link tags from arbitrary text and aborts unless the links come back in order, do not
 * overlap and end within the stripped text that they index.
 */
#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Utf.h"
#include "ui/text/markup/LinkTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    std::u16string stripped;
    std::vector<ClickableTextEntry> links;
    StripLinkTags(ToUtf16(AsText({data, size})), stripped, links);

    int end = 0;
    for (const ClickableTextEntry& link : links) {
        if (link.StartIndex < end || link.EndIndex < link.StartIndex) std::abort();
        end = link.EndIndex;
    }
    if (end > std::ssize(stripped)) std::abort();
    return 0;
}
