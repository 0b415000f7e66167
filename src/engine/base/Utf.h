#pragma once

#include <string>
#include <string_view>

// Text is UTF-8; it becomes UTF-16 only where units are counted. Whatever is broken converts to U+FFFD.

namespace vorpel {

constexpr char16_t replacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

/// Reads the character at `position` and moves past it.
char32_t NextCharacter(std::string_view text, size_t& position);
char32_t NextCharacter(std::u16string_view text, size_t& position);

void AppendCharacter(std::string& text, char32_t character);
void AppendCharacter(std::u16string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

/// Fills `converted`, keeping its memory.
void ToUtf16(std::string_view text, std::u16string& converted);

/// Bytes from outside, read as text.
std::string RepairUtf8(std::string_view bytes);

} // namespace vorpel
