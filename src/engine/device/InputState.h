#pragma once

#include <array>
#include <vector>

#include "engine/device/Display.h"
#include "engine/device/Input.h"

namespace vorpel {

/// Turns a display's events into what `Input` shows for one frame.
class InputState {
public:
    /// A button or key.
    struct Switch {
        bool isHeld = false;
        bool wentDown = false;
        bool wentUp = false;

        void Set(bool isDown);
    };

    /// Takes the events of the frame that begins at `time`, in real seconds. An event that would hide a press or a
    /// release of this frame, or shift its position, waits for the next frame, with all that follow it.
    void Advance(Display& display, double time);

    Vector2 mousePosition;
    float wheelNotches = 0;
    std::array<Switch, Input::buttonCount> buttons;
    std::array<Switch, keyCount> keys;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;

    /// This frame's focus, pause and quit events.
    std::vector<DisplayEvent> notices;

private:
    void ForgetLastFrame();
    bool MustWait(const DisplayEvent& event);

    void Apply(const MouseMoved& event);
    void Apply(const MouseButtonChanged& event);
    void Apply(const WheelTurned& event);
    void Apply(const FingerChanged& event);
    void Apply(const KeyChanged& event);
    void Apply(const TextTyped& event);
    template <class Notice>
    void Apply(const Notice& event) {
        notices.push_back(event);
    }

    Touch* FindTouch(int fingerId);
    Touch& BeginTouch(const FingerChanged& event);
    void PlayPinch(float screenSide);

    std::optional<DisplayEvent> waiting;
    double now = 0;

    std::optional<int> primaryFinger;
    Touch lastTap{.tapCount = 0};
    double lastTapTime = 0;

    float unplayedNotches = 0;
    bool hasPinchMoved = false;
};

} // namespace vorpel
