#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace vorpel {

/// A stretch of the tag-free text in one colour.
struct RichTextInfo {
    int start = 0;
    int length = 0;
    Color color;
};

/// Takes the pairs <color=red> … </color> out of distance-field text. Any other pair, and whatever follows a tag that
/// is never closed, stays as written. The work grows with the length of the text, however deeply it nests.
class ColorTags {
public:
    void ParseRich(std::u16string_view source);

    /// The colour of a pair, given what stands inside its two tags; none when it is no colour tag.
    static std::optional<Color> DecodeColor(std::u16string_view opening, std::u16string_view closing);

    const std::u16string& Text() const { return text; }

    /// In order, and never overlapping: an inner pair interrupts the span of the one around it.
    std::span<const RichTextInfo> Spans() const { return spans; }

    /// Where a position of the source lies in `Text`.
    size_t Locate(size_t sourceIndex) const;

private:
    /// What lies ahead of one position of the source.
    struct Ahead {
        size_t tagEnd;     ///< The next ">".
        size_t closingTag; ///< The first "</" that closes nothing opened on the way to it.
    };

    /// A pair whose content is being read.
    struct OpenPair {
        size_t contentEnd;
        size_t end;
        bool isColorTag;
        std::optional<Color> color; ///< Of its content.
    };

    void LookAhead(std::u16string_view source);
    size_t ReadUpToPair(std::u16string_view source, size_t from);
    void Keep(std::u16string_view source, size_t from, size_t to);

    std::u16string text;
    std::vector<RichTextInfo> spans;
    std::vector<size_t> sourceIndices;
    std::vector<Ahead> ahead;
    std::vector<OpenPair> open;
};

} // namespace vorpel
