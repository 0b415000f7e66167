#pragma once

#include <optional>
#include <string>

#include "engine/device/DisplayEvent.h"

namespace vorpel {

/// The surface that the game shows on, and what the player does to it. Main thread only.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels.
    virtual glm::ivec2 Size() const = 0;

    /// The oldest event not yet taken.
    virtual std::optional<DisplayEvent> NextEvent() = 0;

    /// Shows what was drawn. After this the picture can no longer be read back.
    virtual void Present() = 0;

    virtual bool SupportsPressure() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Says whether a text field has the focus, so that a phone shows its keyboard.
    virtual void SetTyping(bool isTyping) = 0;
};

} // namespace vorpel
