#include "ui/text/markup/Reveal.h"

#include "engine/base/Utf.h"

namespace vorpel {

int Reveal::Advance(std::u16string_view text, bool skipTag) {
    if (skipTag) SkipTag(text);
    const size_t start = mCurrentOffset;
    if (!IsComplete(text)) NextCharacter(text, mCurrentOffset);
    return static_cast<int>(mCurrentOffset - start);
}

std::u16string Reveal::Shown(std::u16string_view text) const {
    if (IsComplete(text)) return std::u16string(text);
    // The text may have been replaced on the way, which can leave the offset inside a pair.
    const bool splitsPair =
        mCurrentOffset > 0 && IsHighSurrogate(text[mCurrentOffset - 1]) && IsLowSurrogate(text[mCurrentOffset]);
    return std::u16string(text.substr(0, splitsPair ? mCurrentOffset - 1 : mCurrentOffset)) + tempRichSymbol;
}

void Reveal::SkipTag(std::u16string_view text) {
    constexpr size_t shortestRest = 4;
    const std::u16string_view rest = text.substr(mCurrentOffset);
    if (rest.size() < shortestRest || rest[0] != '<') return;

    const size_t end = rest.find('>');
    if (end == rest.npos) {
        mCurrentOffset = text.size() - 1; // No tag after all: the rest comes at once.
        return;
    }
    if (rest[1] == '/') {
        tempRichSymbol.clear();
    } else if (tempRichSymbol.empty()) {
        tempRichSymbol.append(u"</").append(rest.substr(1, rest.find_first_of(u"=>") - 1)).append(u">");
    }
    mCurrentOffset += end + 1;
}

} // namespace vorpel
