/*
 * Decides from two neighbouring characters alone whether a line may end between them, and which
 * characters take no room. The tests in MayBreakBetween run from the strongest rule to the
 * weakest, so their order is part of the result.
 */
#include "engine/font/LineBreaking.h"

#include <string_view>

namespace vorpel {
namespace {

constexpr std::u32string_view neverFirst = U"!%),.:;?]}’”…、。々〉》」』】〕〗ー！％），．：；？］｝～";
constexpr std::u32string_view neverLast = U"$([{‘“〈《「『【〔〖（［｛￥";

constexpr bool IsWithin(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

/// Chinese and Japanese are written without spaces, and so are emoji.
constexpr bool StandsAlone(char32_t character) {
    return IsWithin(character, 0x2E80, 0x9FFF) || IsWithin(character, 0xF900, 0xFAFF) ||
           IsWithin(character, 0xFF00, 0xFFEF) || IsWithin(character, 0x1F000, 0x3FFFF);
}

} // namespace

bool IsUnprinted(char32_t character) {
    // Tab is kept because it has width; line feeds count as unprinted. The no-break space, 0xA0,
    // is printed.
    if (character < 0xA0) return character == 0x7F || character >= 0x80 || (character < ' ' && character != '\t');
    return character == 0xAD || IsWithin(character, 0x200B, 0x200F) || IsWithin(character, 0x2028, 0x202E) ||
           IsWithin(character, 0x2060, 0x206F) || IsWithin(character, 0xFE00, 0xFE0F) || character == 0xFEFF;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Asked first so that a run of spaces stays whole at the end of its line: "a  b" may break
    // only before the b.
    if (IsHangingSpace(after)) return false;
    if (IsHangingSpace(before)) return true;
    if (before == '-') return !IsWithin(after, '0', '9'); // A minus stays with its number.
    // Two letters of a spaced script stay together, but one ideograph is enough to allow a break,
    // as between 中 and A.
    if (!StandsAlone(before) && !StandsAlone(after)) return false;
    return neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos;
}

} // namespace vorpel
