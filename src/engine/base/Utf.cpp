/*
 * Converts between UTF-8 and UTF-16 one code point at a time: Transcode reads with the
 * NextCharacter of the source's encoding and writes with the AppendCharacter of the target's.
 * NextCharacter moves on by at least one unit even over broken input, so the loop ends, and it
 * yields no surrogates, so the appenders encode without checking. RepairUtf8 is the same trip from
 * UTF-8 to UTF-8.
 */
#include "engine/base/Utf.h"

#include <iterator>

#include <utf8.h>

namespace vorpel {
namespace {

constexpr char32_t firstAstral = 0x10000;

template <class From, class To>
void Transcode(From text, To& converted) {
    converted.clear();
    converted.reserve(text.size());
    for (size_t position = 0; position < text.size();) AppendCharacter(converted, NextCharacter(text, position));
}

} // namespace

char32_t NextCharacter(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return replacementCharacter;

    // The range of the second byte rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes. C3 A9 gives
    // 3, then 3 << 6 | 0x29, which is U+00E9.
    char32_t character = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i, ++position) {
        const unsigned next = position < text.size() ? static_cast<unsigned char>(text[position]) : 0;
        // The byte that does not fit is left unread, so E2 41 becomes U+FFFD and then "A". Past
        // the end `next` is 0, which fails here too.
        if (next < lowest || next > highest) return replacementCharacter;
        character = character << 6 | (next & 0x3F);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

char32_t NextCharacter(std::u16string_view text, size_t& position) {
    const char32_t unit = text[position++];
    if (IsHighSurrogate(unit) && position < text.size() && IsLowSurrogate(text[position])) {
        // D83D DE00 gives 0x3D << 10 | 0x200, or 0xF600, and so U+1F600.
        return firstAstral + ((unit & 0x3FF) << 10 | (text[position++] & 0x3FF));
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? replacementCharacter : unit;
}

void AppendCharacter(std::string& text, char32_t character) {
    utf8::unchecked::append(character, std::back_inserter(text));
}

void AppendCharacter(std::u16string& text, char32_t character) {
    if (character < firstAstral) {
        text += static_cast<char16_t>(character);
    } else {
        text += static_cast<char16_t>(0xD800 + ((character - firstAstral) >> 10));
        // The low ten bits of 0x10000 are zero, so it need not be subtracted here.
        text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string converted;
    Transcode(text, converted);
    return converted;
}

void ToUtf16(std::string_view text, std::u16string& converted) {
    Transcode(text, converted);
}

std::string ToUtf8(std::u16string_view text) {
    std::string converted;
    Transcode(text, converted);
    return converted;
}

std::string RepairUtf8(std::string_view bytes) {
    std::string repaired;
    Transcode(bytes, repaired);
    return repaired;
}

} // namespace vorpel
