/*
 * Edits UTF-16 text around a caret and an anchor, whose span is the selection. Insert filters
 * typed characters through the content rules, while Erase removes the selection, first making one
 * with Step when there is none. Step hands its target to MoveTo, which keeps the caret within the
 * text and out of surrogate pairs.
 */
#include "engine/toolkit/controls/TextEditor.h"

#include "engine/base/Utf.h"

namespace vorpel {
namespace {

constexpr bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool FitsNumber(char32_t character, std::u16string_view before, std::u16string_view after, bool decimal) {
    // Nothing may go in front of a minus, so a number that has one takes input only after it.
    if (after.starts_with('-')) return false;
    if (character == '-') return before.empty();
    if (character == '.') return decimal && before.find('.') == before.npos && after.find('.') == after.npos;
    return IsDigit(character);
}

bool Fits(char32_t character, std::u16string_view before, std::u16string_view after, const InputRules& rules) {
    switch (rules.contentType) {
        case InputContentType::IntegerNumber: return FitsNumber(character, before, after, false);
        case InputContentType::DecimalNumber: return FitsNumber(character, before, after, true);
        case InputContentType::Alphanumeric: return IsDigit(character) || IsLetter(character);
        default: return character >= ' ' || (rules.multiLine && (character == '\n' || character == '\t'));
    }
}

} // namespace

// Each character is judged against the text built so far, so pasting "1-2.3.4" into an empty
// decimal field gives "12.34".
void TextEditor::Insert(std::u16string_view typed, const InputRules& rules) {
    std::u16string before = text.substr(0, SelectionStart());
    const std::u16string after = text.substr(SelectionEnd());
    for (size_t at = 0; at < typed.size();) {
        const size_t start = at;
        const char32_t character = NextCharacter(typed, at);
        const size_t length = before.size() + (at - start) + after.size();
        // A surrogate pair adds two units at once: with 4 units present and a limit of 5 it is
        // left out whole, not split.
        if (rules.characterLimit > 0 && length > static_cast<size_t>(rules.characterLimit)) break;
        if (Fits(character, before, after, rules)) AppendCharacter(before, character);
    }
    if (before.size() == SelectionStart()) return; // A refused key leaves the selection alone.
    text = before + after;
    caret = anchor = before.size();
}

void TextEditor::Erase(bool forwards) {
    if (caret == anchor) Step(forwards, true);
    text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    caret = anchor = SelectionStart();
}

void TextEditor::MoveTo(size_t position, bool select) {
    caret = std::min(position, text.size());
    // At the end of the text this reads the terminating null, which is no surrogate.
    if (IsLowSurrogate(text[caret])) --caret;
    if (!select) anchor = caret;
}

void TextEditor::Step(bool forwards, bool select) {
    size_t position = caret;
    if (!select && caret != anchor) {
        position = forwards ? SelectionEnd() : SelectionStart();
    } else if (forwards && caret < text.size()) {
        NextCharacter(text, position);
    } else if (!forwards && caret > 0) {
        // One unit back may land inside a pair; MoveTo then goes back one more.
        --position;
    }
    MoveTo(position, select);
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = text.size();
}

} // namespace vorpel
