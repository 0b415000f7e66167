#include <cstdint>
#include <cstdlib>

#include "ui/text/markup/Emoji.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    // The bytes are taken as units, so that lone surrogates come up too.
    std::u16string text;
    for (size_t at = 0; at + 1 < size; at += 2) text += static_cast<char16_t>(data[at] << 8 | data[at + 1]);

    if (MaskEmoji(text).size() > text.size()) std::abort();
    if (EncodeEmojiTags(text).empty() != text.empty()) std::abort();
    return 0;
}
