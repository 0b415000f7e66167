#pragma once

#include <string>
#include <string_view>

namespace vorpel {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

/// What a text field lets the player type.
struct InputRules {
    InputContentType contentType = InputContentType::Standard;
    bool multiLine = false;
    int characterLimit = 0; ///< In UTF-16 units; 0 for none.
};

/// A text with a caret and a selection. Positions count UTF-16 units, and never lie inside a surrogate pair.
class TextEditor {
public:
    const std::u16string& Text() const { return text; }
    size_t Caret() const { return caret; }
    size_t SelectionStart() const { return std::min(caret, anchor); }
    size_t SelectionEnd() const { return std::max(caret, anchor); }
    std::u16string Selection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// Replaces the selection with as much of `typed` as the rules allow.
    void Insert(std::u16string_view typed, const InputRules& rules);

    /// Removes the selection or, without one, the character on that side of the caret.
    void Erase(bool forwards);

    /// With `select` the selection reaches to the new position; without, there is none.
    void MoveTo(size_t position, bool select);

    /// By one character or, without `select`, to that end of the selection.
    void Step(bool forwards, bool select);

    void SelectAll();

private:
    std::u16string text;
    size_t caret = 0;
    size_t anchor = 0; ///< The other end of the selection.
};

} // namespace vorpel
