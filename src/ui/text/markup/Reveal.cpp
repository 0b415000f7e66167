#include "ui/text/markup/Reveal.h"

#include "engine/base/Utf.h"

namespace vorpel {

int Reveal::Advance(std::u16string_view text, bool skipTag) {
    if (skipTag) SkipTag(text);
    const size_t start = offset;
    if (!IsComplete(text)) NextCharacter(text, offset);
    return static_cast<int>(offset - start);
}

std::u16string Reveal::Shown(std::u16string_view text) const {
    if (IsComplete(text)) return std::u16string(text);
    // The text may have been replaced on the way, which can leave the offset inside a pair.
    const bool splitsPair = offset > 0 && IsHighSurrogate(text[offset - 1]) && IsLowSurrogate(text[offset]);
    return std::u16string(text.substr(0, splitsPair ? offset - 1 : offset)) + closingTag;
}

void Reveal::SkipTag(std::u16string_view text) {
    constexpr size_t shortestRest = 4;
    const std::u16string_view rest = text.substr(offset);
    if (rest.size() < shortestRest || rest[0] != '<') return;

    const size_t end = rest.find('>');
    if (end == rest.npos) {
        offset = text.size() - 1; // No tag after all: the rest comes at once.
        return;
    }
    if (rest[1] == '/') {
        closingTag.clear();
    } else if (closingTag.empty()) {
        closingTag.append(u"</").append(rest.substr(1, rest.find_first_of(u"=>") - 1)).append(u">");
    }
    offset += end + 1;
}

} // namespace vorpel
