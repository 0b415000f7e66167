#include "engine/device/Input.h"

#include "engine/device/InputSystem.h"

namespace vorpel {
namespace {

const InputState& State() {
    return World::Use<InputSystem>().state;
}

/// A switch that does not exist is never pressed.
InputState::Switch Pick(std::span<const InputState::Switch> switches, auto which) {
    const auto index = static_cast<size_t>(which);
    return index < switches.size() ? switches[index] : InputState::Switch();
}

} // namespace

static void Describe(Class<TouchPhase>& c) {
    c.Constant("Began", TouchPhase::Began);
    c.Constant("Moved", TouchPhase::Moved);
    c.Constant("Stationary", TouchPhase::Stationary);
    c.Constant("Ended", TouchPhase::Ended);
    c.Constant("Canceled", TouchPhase::Canceled);
}
VORPEL_REGISTER_ENGINE(TouchPhase);

static void Describe(Class<Key>& c) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::array fromUp{"Up",       "Down",  "Right",   "Left", "Insert", "Home", "End", "PageUp",
                                       "PageDown", "Shift", "Control", "Alt",  "F1",     "F2",   "F3",  "F4",
                                       "F5",       "F6",    "F7",      "F8",   "F9",     "F10",  "F11", "F12"};
    c.Constant("Backspace", Key::Backspace);
    c.Constant("Tab", Key::Tab);
    c.Constant("Return", Key::Return);
    c.Constant("Escape", Key::Escape);
    c.Constant("Space", Key::Space);
    c.Constant("Delete", Key::Delete);
    for (size_t i = 0; i < letters.size(); ++i) c.Constant(letters.substr(i, 1), 'a' + i);
    for (size_t i = 0; i < fromUp.size(); ++i) c.Constant(fromUp[i], static_cast<size_t>(Key::Up) + i);
}
VORPEL_REGISTER_ENGINE(Key);

void Touch::Describe(Class<Touch>& c) {
    c.Field<&Touch::fingerId>("fingerId");
    c.Field<&Touch::phase>("phase");
    c.Field<&Touch::position>("position");
    c.Field<&Touch::deltaPosition>("deltaPosition");
    c.Field<&Touch::tapCount>("tapCount");
    c.Field<&Touch::pressure>("pressure");
    c.Field<&Touch::maximumPossiblePressure>("maximumPossiblePressure");
}

void Input::Describe(Class<Input>& c) {
    c.Property<&Input::MousePosition>("mousePosition");
    c.Property<&Input::TouchCount>("touchCount");
    c.Property<&Input::TouchPressureSupported>("touchPressureSupported");
    c.Method<&Input::GetMouseButton>("GetMouseButton");
    c.Method<&Input::GetMouseButtonDown>("GetMouseButtonDown");
    c.Method<&Input::GetMouseButtonUp>("GetMouseButtonUp");
    c.Method<&Input::GetTouch>("GetTouch");
    c.Method<&Input::GetKey>("GetKey");
    c.Method<&Input::GetKeyDown>("GetKeyDown");
    c.Method<&Input::GetKeyUp>("GetKeyUp");
}
VORPEL_REGISTER_ENGINE(Input);

Vector2 Input::MousePosition() {
    return State().mousePosition;
}

bool Input::GetMouseButton(int button) {
    return Pick(State().buttons, button).isHeld;
}

bool Input::GetMouseButtonDown(int button) {
    return Pick(State().buttons, button).wentDown;
}

bool Input::GetMouseButtonUp(int button) {
    return Pick(State().buttons, button).wentUp;
}

float Input::WheelNotches() {
    return State().wheelNotches;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw Error("There is no touch {}", index);
    return Touches()[index];
}

bool Input::TouchPressureSupported() {
    return World::Device<Display>().SupportsPressure();
}

bool Input::GetKey(Key key) {
    return Pick(State().keys, key).isHeld;
}

bool Input::GetKeyDown(Key key) {
    return Pick(State().keys, key).wentDown;
}

bool Input::GetKeyUp(Key key) {
    return Pick(State().keys, key).wentUp;
}

std::span<const Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

} // namespace vorpel
