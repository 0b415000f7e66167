#pragma once

#include <string>
#include <variant>

#include "engine/device/Key.h"
#include "engine/device/Touch.h"

// What a display reports. Positions are pixels from the bottom left.

namespace vorpel {

struct MouseMoved {
    Vector2 position;
};

struct MouseButtonChanged {
    int button = 0; ///< 0 is the primary button, 1 the secondary, 2 the middle one.
    bool isDown = false;
    Vector2 position;
};

struct WheelTurned {
    float notches = 0; ///< Positive away from the user.
};

struct FingerChanged {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    float pressure = 1; ///< From 0 to 1.
};

/// A key that repeats goes down again without having come up.
struct KeyChanged {
    Key key = Key::None;
    bool isDown = false;
};

struct TextTyped {
    std::string text;
};

struct FocusChanged {
    bool hasFocus = true;
};

struct PauseChanged {
    bool isPaused = false;
};

struct QuitRequested {};

using DisplayEvent = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, FingerChanged, KeyChanged, TextTyped,
                                  FocusChanged, PauseChanged, QuitRequested>;

} // namespace vorpel
