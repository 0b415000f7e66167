#include "engine/device/Window.h"

#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/SdlEvents.h"

namespace vorpel {
namespace {

constexpr std::string_view offScreenDriver = "offscreen";

volatile std::sig_atomic_t wasInterrupted = 0;

/// The first interrupt asks the game to quit. A second one ends the process, in case a script is stuck.
void QuitOnInterrupt() {
    struct sigaction action{};
    action.sa_handler = [](int) { wasInterrupted = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

/// Unloading the driver drops the only pointers to its caches, which a leak checker then reports without names.
void KeepSoftwareDriverLoaded() {
    constexpr int keep = RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE;
    dlopen("libEGL_mesa.so.0", keep);

    // The rasteriser lies outside the search path and goes by another name inside, so only its whole path finds it.
    const auto findDriver = [](dl_phdr_info* library, std::size_t, void* found) {
        if (!std::string_view(library->dlpi_name).ends_with("/swrast_dri.so")) return 0;
        *static_cast<const char**>(found) = library->dlpi_name;
        return 1;
    };
    const char* path = nullptr;
    if (dl_iterate_phdr(findDriver, &path) != 0) dlopen(path, keep);
}

Error NoContext() {
    return {"Vorpel needs OpenGL ES 3, which this machine does not provide: {}", SDL_GetError()};
}

SDL_Window* OpenWindow(const Window::Settings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                            settings.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

} // namespace

Window::Library::Library(bool isOffScreen) {
    if (isOffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreenDriver.data(), SDL_HINT_OVERRIDE);
    } else if (!std::getenv("WAYLAND_DISPLAY")) {
        // Looking for a Wayland display where none is announced finds none, and its library complains on the way.
        // The variable `SDL_VIDEODRIVER` still chooses otherwise.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("Cannot open the display: {}", SDL_GetError());
    if (!isOffScreen && SDL_GetCurrentVideoDriver() == offScreenDriver) {
        Log::Warn("There is no display, so the game is drawn off-screen");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const Settings& settings)
    : library(settings.isOffScreen),
      window(OpenWindow(settings), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) throw NoContext();
    SDL_GL_SetSwapInterval(0); // The frame loop keeps the pace.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    QuitOnInterrupt();
}

Window::~Window() {
    KeepSoftwareDriverLoaded();
    std::signal(SIGINT, SIG_DFL);
}

std::optional<DisplayEvent> Window::NextEvent() {
    if (wasInterrupted) {
        wasInterrupted = 0;
        return QuitRequested{};
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        }
        // A screen that cannot feel pressure reports 0 or 1 only.
        if (event.type == SDL_FINGERDOWN && event.tfinger.pressure > 0 && event.tfinger.pressure < 1) {
            hasSeenPressure = true;
        }
        if (std::optional<DisplayEvent> translated = Translate(event, size)) return translated;
    }
    return std::nullopt;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

std::string Window::Clipboard() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::SetTyping(bool isTyping) {
    if (isTyping) {
        SDL_StartTextInput();
    } else if (SDL_HasScreenKeyboardSupport()) {
        SDL_StopTextInput();
    }
}

} // namespace vorpel
