#pragma once

namespace vorpel {

/// White space that a line may end in without growing wider. The ideographic space is not among it: that one holds
/// room, for a picture for instance, and wraps like the characters around it.
constexpr bool IsHangingSpace(char32_t character) {
    return character == ' ' || character == '\t';
}

/// Controls, joiners and variation selectors: they have neither picture nor width.
bool IsUnprinted(char32_t character);

/// Whether a line may end between the two: after a space or a hyphen, and on either side of an ideograph, unless
/// that parts punctuation from what it belongs to.
bool MayBreakBetween(char32_t before, char32_t after);

} // namespace vorpel
