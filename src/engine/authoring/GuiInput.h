#pragma once

#include <deque>
#include <string>

#include "engine/device/Input.h"

struct ImGuiIO;

namespace vorpel {

/// Feeds the immediate-mode GUI with the engine's pointer, keys and clipboard.
class GuiInput {
public:
    void Connect(ImGuiIO& io);

    /// Before each of the GUI's frames.
    void Feed(ImGuiIO& io);

private:
    void FeedKeystrokes(ImGuiIO& io);

    std::deque<Keystroke> waiting;
    std::string clipboard;
};

} // namespace vorpel
