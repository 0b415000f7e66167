#pragma once

namespace vorpel {

/// A key by its meaning. One that types a character has that character's lower-case ASCII code: `Key('a')`.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27, ///< Also a phone's back button.
    Space = 32,
    Delete = 127,
    Up = 128,
    Down,
    Right,
    Left,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

constexpr int keyCount = static_cast<int>(Key::F12) + 1;

} // namespace vorpel
