#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The world's display.
class Screen {
public:
    static void Describe(Class<Screen>& c);

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Says whether a text field has the focus, so that a phone shows its keyboard.
    static void SetTyping(bool isTyping);
};

} // namespace vorpel
