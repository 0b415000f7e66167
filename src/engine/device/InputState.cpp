/*
 * Builds one frame's input from the display's queue of events. Advance clears what lasted for one
 * frame, then applies events in order until MustWait holds one back; that one stays in `waiting`
 * and opens the next frame. The primary finger is replayed as a mouse button, so touch and mouse
 * share one path. Wheel notches pile up and are played last as a pinch, because that depends on
 * the touches and buttons the events have left.
 */
#include "engine/device/InputState.h"

namespace vorpel {
namespace {

constexpr double longestTapPause = 0.3;
constexpr float farthestTapShift = 40;

// The wheel's pinch, in shares of the screen's shorter side.
constexpr float pinchStartGap = 0.5f;
constexpr float pinchGapPerNotch = 0.05f;
// Eight notches inward close the gap by 0.05 * 8 = 0.4 of the side. That leaves 0.1 of the
// starting 0.5, so the two fingers never cross.
constexpr float mostNotchesPerPinch = 8;

} // namespace

void InputState::Switch::Set(bool isDown) {
    // A repeated state sets no mark, so a held key that repeats does not go down again.
    if (isDown == isHeld) return;
    isHeld = isDown;
    (isDown ? wentDown : wentUp) = true;
}

void InputState::Advance(Display& display, double time) {
    now = time;
    // Must come before the loop: it clears the marks that MustWait tests, so the event held back
    // last frame gets through now.
    ForgetLastFrame();
    if (!waiting) waiting = display.NextEvent();
    for (; waiting && !MustWait(*waiting); waiting = display.NextEvent()) {
        std::visit([this](const auto& event) { Apply(event); }, *waiting);
    }
    PlayPinch(static_cast<float>(std::min(display.Size().x, display.Size().y)));
}

void InputState::ForgetLastFrame() {
    // Only isHeld is carried over; the two marks fall back to false.
    for (Switch& button : buttons) button = {button.isHeld};
    for (Switch& key : keys) key = {key.isHeld};
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    wheelNotches = 0;
    keystrokes.clear();
    notices.clear();
}

bool InputState::MustWait(const DisplayEvent& event) {
    if (const auto* finger = std::get_if<FingerChanged>(&event)) {
        const Touch* touch = FindTouch(finger->fingerId);
        // A quick tap is spread out: down in one frame, up in the next, and the same finger's next
        // touch in the one after.
        if (touch) return touch->phase == TouchPhase::Began || touch->IsOver();
        return buttons[Input::primaryButton].wentUp;
    }
    const bool isMouse = std::holds_alternative<MouseMoved>(event) || std::holds_alternative<MouseButtonChanged>(event);
    // Moves wait too, so that the mouse position stays where the button changed. Keys do not: one
    // pressed and released within a frame shows both marks.
    return isMouse &&
           std::ranges::any_of(buttons, [](const Switch& button) { return button.wentDown || button.wentUp; });
}

void InputState::Apply(const MouseMoved& event) {
    mousePosition = event.position;
}

void InputState::Apply(const MouseButtonChanged& event) {
    mousePosition = event.position;
    if (event.button >= 0 && event.button < Input::buttonCount) buttons[event.button].Set(event.isDown);
}

void InputState::Apply(const WheelTurned& event) {
    wheelNotches += event.notches;
    unplayedNotches += event.notches;
}

void InputState::Apply(const FingerChanged& event) {
    Touch* touch = FindTouch(event.fingerId);
    if (touch) {
        // A second Began for a finger already listed counts as a move.
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        // Taken before the position is overwritten. Moves add up: from 10 to 13 to 18 gives 3 + 5
        // = 8.
        touch->deltaPosition += event.position - touch->position;
    } else if (event.phase == TouchPhase::Began) {
        touch = &BeginTouch(event);
    } else {
        return;
    }
    touch->position = event.position;
    touch->pressure = event.pressure;
    if (touch->IsOver()) {
        lastTap = *touch;
        lastTapTime = now;
    }
    if (primaryFinger == event.fingerId) {
        Apply(MouseButtonChanged{Input::primaryButton, !touch->IsOver(), event.position});
        if (touch->IsOver()) primaryFinger.reset();
    }
}

void InputState::Apply(const KeyChanged& event) {
    const int index = static_cast<int>(event.key);
    // Drops Key::None and codes outside the table.
    if (index <= 0 || index >= keyCount) return;
    keys[index].Set(event.isDown);
    const auto isHeld = [this](Key key) { return keys[static_cast<int>(key)].isHeld; };
    if (event.isDown) keystrokes.push_back({event.key, "", isHeld(Key::Shift), isHeld(Key::Control)});
}

void InputState::Apply(const TextTyped& event) {
    keystrokes.push_back({.text = event.text});
}

Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found != touches.end() ? &*found : nullptr;
}

Touch& InputState::BeginTouch(const FingerChanged& event) {
    // A finger that joins others does not become primary, even when the first one lifts.
    if (touches.empty()) primaryFinger = event.fingerId;
    // A lift at 2.0 s and a touch at 2.2 s, 30 pixels away, make a double tap; at 2.4 s the count
    // is 1 again.
    const bool followsTap =
        now - lastTapTime <= longestTapPause && glm::distance(event.position, lastTap.position) <= farthestTapShift;
    return touches.emplace_back(Touch{.fingerId = event.fingerId, .tapCount = followsTap ? lastTap.tapCount + 1 : 1});
}

// A pinch takes three frames: two fingers come down, move apart or together by the notches turned so far, and lift.
void InputState::PlayPinch(float screenSide) {
    Touch* left = FindTouch(Input::firstWheelFinger);
    Touch* right = FindTouch(Input::firstWheelFinger + 1);
    if (!left || !right) {
        // Notches turned during a real touch or press are dropped, not saved for later.
        if (!touches.empty() || buttons[Input::primaryButton].isHeld) unplayedNotches = 0;
        if (unplayedNotches == 0) return;
        const Vector2 halfGap{screenSide * pinchStartGap / 2, 0};
        touches.push_back({Input::firstWheelFinger, TouchPhase::Began, mousePosition - halfGap});
        touches.push_back({Input::firstWheelFinger + 1, TouchPhase::Began, mousePosition + halfGap});
        hasPinchMoved = false;
    } else if (hasPinchMoved) {
        left->phase = right->phase = TouchPhase::Ended;
    } else {
        // With a shorter side of 800, three notches move each finger by 800 * 0.05 * 3 / 2 = 60,
        // so the gap grows from 400 to 520. Notches beyond eight are lost; those turned after this
        // start another pinch.
        const float notches = Clamp(std::exchange(unplayedNotches, 0), -mostNotchesPerPinch, mostNotchesPerPinch);
        right->deltaPosition = {screenSide * pinchGapPerNotch * notches / 2, 0};
        left->deltaPosition = -right->deltaPosition;
        for (Touch* finger : {left, right}) {
            finger->phase = TouchPhase::Moved;
            finger->position += finger->deltaPosition;
        }
        hasPinchMoved = true;
    }
}

} // namespace vorpel
