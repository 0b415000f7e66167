/*
 * Replaces picture tags by one-unit placeholders and lists the pictures they name.
 * `DecodePictureTags` pairs the markers from left to right and hands what lies between them to
 * `ReadTag`, which splits it at the first comma into a name and an offset.
 */
#include "ui/text/markup/PictureTags.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Unicode.h"
#include "engine/base/Utf.h"
#include "engine/font/Glyph.h"

namespace vorpel {
namespace {

std::string ReadName(std::u16string_view written) {
    std::string name;
    for (size_t at = 0; at < written.size();) {
        const char32_t character = NextCharacter(written, at);
        if (character == 0) return std::string(fallbackPicture); // No path may hold it.
        if (character != ' ') AppendLowerCase(name, character);
    }
    return name;
}

/// 0 for what is no whole number.
int ReadOffset(std::u16string_view written) {
    while (written.starts_with(' ')) written.remove_prefix(1);
    while (written.ends_with(' ')) written.remove_suffix(1);
    // `from_chars` takes a minus sign but no plus.
    if (written.starts_with('+')) written.remove_prefix(1);
    const std::string digits = ToUtf8(written);
    int offset = 0;
    const char* end = digits.data() + digits.size();
    // On overflow `from_chars` leaves `offset` untouched, so a number too large also gives 0.
    return std::from_chars(digits.data(), end, offset).ptr == end ? offset : 0;
}

RichTextPicItem ReadTag(std::u16string_view content, size_t index) {
    const size_t comma = content.find(',');
    // `picSize` and `startPos` keep their defaults here.
    return {.index = static_cast<int>(index),
            .spriteName = ReadName(content.substr(0, comma)),
            .offsetY = comma != content.npos ? ReadOffset(content.substr(comma + 1)) : 0};
}

} // namespace

std::string RichTextPicItem::ToString() const {
    return fmt::format("index:{},spriteName:{},picSize:{}", index, spriteName, picSize);
}

void DecodePictureTags(std::u16string_view source, std::u16string& decoded, std::vector<RichTextPicItem>& pictures) {
    decoded.clear();
    pictures.clear();
    while (true) {
        const size_t opening = source.find(pictureMarker);
        // With no marker left this appends the whole rest; with one that is never closed, just
        // what stands before it.
        decoded.append(source.substr(0, opening));
        const size_t closing = opening != source.npos ? source.find(pictureMarker, opening + 1) : source.npos;
        if (closing == source.npos) return;

        const std::u16string_view content = source.substr(opening + 1, closing - opening - 1);
        // The index is the decoded length before the placeholder goes in, so this must precede the
        // append. With the marker written as M, `aMSun,-4Mb` gives index 1, name `sun` and offset
        // -4.
        if (!content.empty()) pictures.push_back(ReadTag(content, decoded.size()));
        decoded += content.empty() ? pictureMarker : ideographicSpace;
        source.remove_prefix(closing + 1);
    }
}

} // namespace vorpel
