#pragma once

#include <deque>

#include "engine/device/Display.h"

namespace vorpel {

/// A display that shows nothing and reports the events that it is fed.
class MemoryDisplay : public Display {
public:
    explicit MemoryDisplay(glm::ivec2 size) : size(size) {}

    /// The next frame sees the event.
    void Feed(DisplayEvent event) { events.push_back(std::move(event)); }

    glm::ivec2 Size() const override { return size; }
    std::optional<DisplayEvent> NextEvent() override;
    void Present() override {}
    bool SupportsPressure() const override { return supportsPressure; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetTyping(bool value) override { isTyping = value; }

    glm::ivec2 size;
    bool supportsPressure = false;
    bool isTyping = false;

private:
    std::deque<DisplayEvent> events;
    std::string clipboard;
};

} // namespace vorpel
