/*
 * Feeds arbitrary text to the colour tag parser and aborts when its spans overlap, run backwards
 * or pass the end of the text, or when a kept character differs from its source.
 */
#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Utf.h"
#include "ui/text/markup/ColorTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    const std::u16string source = ToUtf16(AsText({data, size}));
    ColorTags tags;
    tags.ParseRich(source);

    int end = 0;
    for (const RichTextInfo& span : tags.Spans()) {
        if (span.start < end) std::abort();
        end = span.start + span.length;
    }
    if (end > std::ssize(tags.Text())) std::abort();
    for (size_t index = 0; index < source.size(); ++index) {
        const size_t place = tags.Locate(index);
        // A source unit is kept if the place moves on after it; one that belongs to a removed tag
        // leaves the place where it was.
        const bool isKept = tags.Locate(index + 1) > place;
        if (isKept && tags.Text().at(place) != source[index]) std::abort();
    }
    return 0;
}
