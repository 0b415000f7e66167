#pragma once

#include <span>
#include <string>

#include "engine/device/Key.h"
#include "engine/device/Touch.h"

namespace vorpel {

/// A key press or a piece of typed text. A text field needs the two in the order they came.
struct Keystroke {
    Key key = Key::None; ///< None for typed text.
    std::string text;
    bool shift = false;
    bool control = false;
};

/// What the player is doing in this frame. Positions are pixels from the screen's bottom left.
///
/// The first touch is also the primary button, and moves the mouse position; the mouse is never a touch. A press lasts
/// at least a frame, however quick it was. The wheel plays a two-finger pinch about the pointer.
class Input {
public:
    static void Describe(Class<Input>& c);

    static constexpr int primaryButton = 0;
    static constexpr int buttonCount = 3;

    /// The fingers of the wheel's pinch have this id and the next. They press nothing.
    static constexpr int firstWheelFinger = 1000;

    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float WheelNotches();

    /// In the order they began. A touch is listed for the last time in the frame in which it ends.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch GetTouch(int index);
    static bool TouchPressureSupported();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    /// Repeats of a held key included.
    static std::span<const Keystroke> Keystrokes();
};

} // namespace vorpel
