#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace vorpel {

/// The immediate-mode GUI, for tools and testers' dialogs. A component calls `Prepare` when it is enabled, and the rest
/// from its `OnGUI`. Places are pixels from the screen's top left; widgets follow one another downward.
class Gui {
public:
    using Contents = std::function<void()>;

    /// Starts the GUI. A game that never gets here pays nothing for it.
    static void Prepare();

    // An exception ends the contents that threw it, and goes to the log.

    /// A fixed panel. One without a size fits its contents.
    static void Panel(const char* id, const Rect& area, const Contents& contents);

    /// In the middle of the screen. While it is laid out, the panels take no input. The contents give true to close it.
    static void Dialog(const char* title, const std::function<bool()>& contents);

    /// Widgets that are greyed out and take no input, unless `isEnabled`.
    static void EnabledIf(bool isEnabled, const Contents& contents);

    static void Space(float height);
    static void SameLine();
    static void Label(const std::string& text, const Color& color = Color::white);

    /// True in the frame in which it is clicked.
    static bool Button(const std::string& label);

    /// A button that drops a list down. Gives the index of the entry that was picked in this frame.
    static std::optional<size_t> Menu(const std::string& label, const std::vector<std::string>& entries);

    static void NumberField(const std::string& label, float& number);

    // These give true when the text has changed.
    static bool TextField(const char* id, std::string& text);
    static bool PasswordField(const char* id, std::string& text, Vector2 size);

    /// Every text that may hold more than ASCII passes through here on its way to the screen.
    static const char* Shown(const std::string& text);
};

} // namespace vorpel
