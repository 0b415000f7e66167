/*
 * Decodes picture tags in arbitrary text and aborts unless each picture's index finds an
 * ideographic space in the decoded text and its sprite name is free of null characters.
 */
#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Utf.h"
#include "engine/font/Glyph.h"
#include "ui/text/markup/PictureTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    std::u16string decoded;
    std::vector<RichTextPicItem> pictures;
    DecodePictureTags(ToUtf16(AsText({data, size})), decoded, pictures);
    for (const RichTextPicItem& picture : pictures) {
        if (decoded.at(picture.index) != ideographicSpace) std::abort();
        if (picture.spriteName.find('\0') != std::string::npos) std::abort();
    }
    return 0;
}
