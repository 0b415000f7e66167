/*
 * Turns one SDL event into at most one engine event, and keeps no state between calls. Translate
 * chooses by event type and leaves the details to helpers; an empty result means the event is
 * dropped. SDL counts y from the top and the engine from the bottom, so positions need the
 * window's height to be flipped. Finger positions come as shares of the window and are scaled by
 * its size as well.
 */
#include "engine/device/SdlEvents.h"

#include <SDL.h>

namespace vorpel {
namespace {

Key KeyOf(SDL_Keycode code) {
    // Up to Delete, SDL's codes and Key both follow ASCII, so the number carries over: 97 becomes
    // Key('a'), although no enumerator has that value.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    // Both sides number F1 to F12 without gaps, so F3 is F1 plus 2 in each.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LEFT: return Key::Left;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        // InputState ignores Key::None, so an unlisted key has no effect.
        default: return Key::None;
    }
}

/// The middle of a pixel that is counted from the top.
Vector2 PixelCenter(int x, int y, glm::ivec2 windowSize) {
    // In a window 600 high, the top row 0 becomes 599.5 and the bottom row 599 becomes 0.5.
    return Vector2(x, windowSize.y - 1 - y) + 0.5f;
}

std::optional<DisplayEvent> TranslateButton(const SDL_MouseButtonEvent& event, glm::ivec2 windowSize) {
    // The place in this array is the engine's button number: left 0, right 1, middle 2. SDL itself
    // numbers the middle button before the right one, so the order matters.
    constexpr std::array buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto found = std::find(buttons.begin(), buttons.end(), event.button);
    if (found == buttons.end()) return std::nullopt;
    return MouseButtonChanged{static_cast<int>(found - buttons.begin()), event.state == SDL_PRESSED,
                              PixelCenter(event.x, event.y, windowSize)};
}

FingerChanged TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, glm::ivec2 windowSize) {
    // Ids need only tell apart the fingers that are down together; small ones stay clear of the wheel's.
    constexpr SDL_FingerID idMask = 0xFF;
    // A finger a quarter of the way down a window 600 high gets y = (1 - 0.25) * 600 = 450.
    return {static_cast<int>(event.fingerId & idMask), phase, Vector2(event.x, 1 - event.y) * Vector2(windowSize),
            event.pressure};
}

std::optional<DisplayEvent> TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_MINIMIZED: return PauseChanged{true};
        // This may come for a window that was never minimised; InputSystem then sees no change and
        // ignores it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return PauseChanged{false};
        default: return std::nullopt;
    }
}

} // namespace

std::optional<DisplayEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MouseMoved{PixelCenter(event.motion.x, event.motion.y, windowSize)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, windowSize);
        // Smooth wheels and touchpads turn by parts of a notch, which the whole-number field would
        // lose.
        case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began, windowSize);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved, windowSize);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended, windowSize);
        case SDL_KEYDOWN:
        // SDL sends further key-down events while a key is held, and they pass through here as
        // presses.
        case SDL_KEYUP: return KeyChanged{KeyOf(event.key.keysym.sym), event.key.state == SDL_PRESSED};
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return PauseChanged{true};
        case SDL_APP_DIDENTERFOREGROUND: return PauseChanged{false};
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return QuitRequested{};
        default: return std::nullopt;
    }
}

} // namespace vorpel
