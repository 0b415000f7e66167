#pragma once

#include <string>
#include <string_view>

// Which units are emoji, and which of those have a sprite.

namespace vorpel {

/// The number of units, 1 or 2, of the emoji that `text` starts with; 0 when it starts with none.
size_t EmojiLength(std::u16string_view text);

/// The same, 1, 2 or 4, for the emoji that have a sprite.
size_t PicturedEmojiLength(std::u16string_view text);

/// A picture tag for each emoji that has a sprite, and "*" for any other. A sprite's name is the emoji's units as
/// four hexadecimal digits each.
std::u16string EncodeEmojiTags(std::u16string_view text);

/// "*" for each emoji and the variation selector behind it.
std::u16string MaskEmoji(std::u16string_view text);

} // namespace vorpel
