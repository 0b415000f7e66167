#pragma once

#include <memory>

#include "engine/device/Display.h"

struct SDL_Window;

namespace vorpel {

/// A window of the desktop, or its like off-screen, with an OpenGL ES 3 context that is current while it lives.
class Window : public Display {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size;
        bool isOffScreen = false;
    };

    /// Throws when the machine cannot provide the context.
    explicit Window(const Settings& settings);
    ~Window() override;

    glm::ivec2 Size() const override { return size; }
    std::optional<DisplayEvent> NextEvent() override;
    void Present() override;
    bool SupportsPressure() const override { return hasSeenPressure; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void SetTyping(bool isTyping) override;

private:
    struct Library {
        explicit Library(bool isOffScreen);
        ~Library();
    };

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    glm::ivec2 size;
    bool hasSeenPressure = false;
};

} // namespace vorpel
