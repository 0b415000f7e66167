#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace vorpel {

/// What markup can change about a stretch of text.
struct TextLook {
    int size = 0;
    Color32 color;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextLook&) const = default;
};

/// The units from the end of the run before up to `end`.
struct TextRun {
    size_t end = 0;
    TextLook look;
    bool isTag = false;
};

/// Reads the pairs <b>, <i>, <size=30> and <color=#ff8000> in one pass over the text, however deeply they nest.
/// A tag without its partner, or with a value that makes no sense, is ordinary text.
class Markup {
public:
    /// The runs cover the text, and hold until the next call. A tag's colour fades with that of `plain`.
    std::span<const TextRun> Parse(std::u16string_view text, const TextLook& plain);

    /// One of the tags, with what it sets.
    struct Tag {
        enum Kind { Bold, Italic, Size, Tint, KindCount };

        Kind kind = Bold;
        bool closes = false;
        bool paired = false;
        size_t start = 0;
        size_t end = 0;
        int size = 0;
        Color32 color;
    };

private:
    void FindPairs(std::u16string_view text);
    TextLook Look(const TextLook& plain) const;

    std::vector<Tag> tags;
    std::array<std::vector<size_t>, Tag::KindCount> open; ///< By kind, the tags still open, the innermost last.
    std::vector<TextRun> runs;
};

} // namespace vorpel
