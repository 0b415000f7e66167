/*
 * Answers what the player does in the current frame, and describes those answers, with the key and
 * touch types, through Class objects. Nothing is stored here: State fetches the world's
 * InputSystem on each call, and the accessors read its state. Buttons and keys go through Pick,
 * where an unknown number reads as not pressed, while GetTouch throws for an index out of range.
 * TouchPressureSupported asks the display instead.
 */
#include "engine/device/Input.h"

#include "engine/device/InputSystem.h"

namespace vorpel {
namespace {

const InputState& State() {
    return World::Use<InputSystem>().state;
}

/// A switch that does not exist is never pressed.
InputState::Switch Pick(std::span<const InputState::Switch> switches, auto which) {
    // A negative number wraps to a huge index, so the one comparison refuses it as well: -1 gives
    // a default switch.
    const auto index = static_cast<size_t>(which);
    return index < switches.size() ? switches[index] : InputState::Switch();
}

} // namespace

static void Describe(Class<TouchPhase>& c) {
    c.Doc("Where a touch is in its life, as of this frame.");
    c.Constant("Began", TouchPhase::Began).Doc("The finger came down in this frame.");
    c.Constant("Moved", TouchPhase::Moved).Doc("The finger moved in this frame; `deltaPosition` says how far.");
    c.Constant("Stationary", TouchPhase::Stationary).Doc("The finger is down and did not move in this frame.");
    c.Constant("Ended", TouchPhase::Ended)
        .Doc("The finger was lifted in this frame, the last in which the touch is listed.");
    c.Constant("Canceled", TouchPhase::Canceled)
        .Doc("The device took the touch away; it is listed for the last time, as an ended one is.");
}
VORPEL_REGISTER_ENGINE(TouchPhase);

// Keys with a text of their own are registered one by one; the letters and the run from `Up` on go
// through loops that derive number and text from the position.
static void Describe(Class<Key>& c) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The position in this list is the distance from `Key::Up`, so the order must match that of
    // `Key` without a gap: "Insert", at 4, is registered as `Key::Up` + 4. A name put in the
    // middle shifts the numbers of those after it.
    static constexpr std::array fromUp{"Up",       "Down",  "Right",   "Left", "Insert", "Home", "End", "PageUp",
                                       "PageDown", "Shift", "Control", "Alt",  "F1",     "F2",   "F3",  "F4",
                                       "F5",       "F6",    "F7",      "F8",   "F9",     "F10",  "F11", "F12"};
    c.Doc("The keys that `Input.GetKey` and its kin take; a letter's number is the code of its lower-case character.");
    c.Constant("Backspace", Key::Backspace).Doc("The key that deletes before the caret, numbered 8.");
    c.Constant("Tab", Key::Tab).Doc("The tab key, numbered 9.");
    c.Constant("Return", Key::Return).Doc("The return key, or enter on the number pad, numbered 13.");
    c.Constant("Escape", Key::Escape).Doc("The escape key, numbered 27; a phone's back button is this key too.");
    c.Constant("Space", Key::Space).Doc("The space bar, numbered 32.");
    c.Constant("Delete", Key::Delete).Doc("The key that deletes after the caret, numbered 127.");
    for (size_t i = 0; i < letters.size(); ++i) {
        // For i = 1 this registers "B" as 98, the code of "b". The number comes from the
        // character, not from an enumerator, so the two must agree.
        c.Constant(letters.substr(i, 1), 'a' + i)
            .Doc(fmt::format("The letter key {}, numbered {}, the code of \"{}\".", letters[i], 'a' + i,
                             static_cast<char>('a' + i)));
    }
    // Where the groups of `fromUp` begin: arrows are 0 to 3, editing keys 4 to 8, modifiers 9 to
    // 11 and function keys 12 to 23. A name added to one group moves the bounds of the later ones.
    constexpr size_t firstEditingKey = 4;
    constexpr size_t firstModifier = 9;
    constexpr size_t firstFunctionKey = 12;
    for (size_t i = 0; i < fromUp.size(); ++i) {
        const char* kind = i < firstEditingKey    ? "The arrow key {}, numbered {}."
                           : i < firstModifier    ? "The editing key {}, numbered {}."
                           : i < firstFunctionKey ? "Either {} key, left or right, numbered {}."
                                                  : "The function key {}, numbered {}.";
        // The text is picked at run time, so fmt cannot check it while compiling: all four must
        // take the name and then the number.
        c.Constant(fromUp[i], static_cast<size_t>(Key::Up) + i)
            .Doc(fmt::format(fmt::runtime(kind), fromUp[i], static_cast<size_t>(Key::Up) + i));
    }
}
VORPEL_REGISTER_ENGINE(Key);

void Touch::Describe(Class<Touch>& c) {
    c.Doc("A finger on the screen as of this frame, a copy that does not follow the finger later.");
    c.Field<&Touch::fingerId>("fingerId").Doc("A number that tells this finger from the others down at the same time.");
    c.Field<&Touch::phase>("phase").Doc("Where it is in its life, a `TouchPhase`.");
    c.Field<&Touch::position>("position").Doc("Where the finger is, in pixels from the screen's bottom left.");
    c.Field<&Touch::deltaPosition>("deltaPosition").Doc("How far it moved since the last frame, in pixels.");
    c.Field<&Touch::tapCount>("tapCount")
        .Doc("1 for a lone tap, 2 for the second of two quick taps in one place, and so on.");
    c.Field<&Touch::pressure>("pressure")
        .Doc("How hard the finger presses, 0 to 1; a screen that cannot tell gives only 0 or 1.");
    c.Field<&Touch::maximumPossiblePressure>("maximumPossiblePressure").Doc("The most that `pressure` can be: 1.");
}

// WheelNotches, Touches and Keystrokes get no entry here; touches are offered one at a time, by
// count and index.
void Input::Describe(Class<Input>& c) {
    c.Doc(
        "What the player does in this frame, in pixels from the screen's bottom left. The first touch is also mouse "
        "button 0.");
    c.Property<&Input::MousePosition>("mousePosition")
        .Doc("Where the mouse, or the first touch, is, in pixels from the screen's bottom left.");
    c.Property<&Input::TouchCount>("touchCount")
        .Doc("How many touches are listed in this frame, those ending in it included.");
    c.Property<&Input::TouchPressureSupported>("touchPressureSupported")
        .Doc("Whether the screen tells how hard a finger presses.");
    c.Method<&Input::GetMouseButton>("GetMouseButton")
        .Doc("button",
             "Whether `button` is held: 0 the primary one or the first touch, 1 the secondary, 2 the middle.");
    c.Method<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        .Doc("button", "Whether `button` (0 primary, 1 secondary, 2 middle) went down in this frame.");
    c.Method<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        .Doc("button", "Whether `button` (0 primary, 1 secondary, 2 middle) came up in this frame.");
    c.Method<&Input::GetTouch>("GetTouch")
        .Doc("index",
             "The touch at the 0-based `index`, in the order they began; an index from `touchCount` on is an error.");
    c.Method<&Input::GetKey>("GetKey").Doc("key", "Whether the `Key` `key` is held down in this frame.");
    c.Method<&Input::GetKeyDown>("GetKeyDown")
        .Doc("key", "Whether `key` went down in this frame; a press lasts a frame however quick.");
    c.Method<&Input::GetKeyUp>("GetKeyUp").Doc("key", "Whether `key` came up in this frame.");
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

// A view of the state's own list, not a copy, so it must not be used once that list has changed.
// GetTouch returns a copy that can be kept.
std::span<const Touch> Input::Touches() {
    return State().touches;
}

Touch Input::GetTouch(int index) {
    // The span does not check its index, so this has to come first. With two touches, 0 and 1
    // pass, while 2 and -1 throw.
    if (index < 0 || index >= TouchCount()) throw Error("There is no touch {}", index);
    return Touches()[index];
}

bool Input::TouchPressureSupported() {
    // A trait of the screen rather than of the frame. The display is for the main thread only, and
    // so is this call.
    return World::Device<Display>().SupportsPressure();
}

bool Input::GetKey(Key key) {
    // The number of a key is its index among the switches: "B" looks at switch 98.
    return Pick(State().keys, key).isHeld;
}

bool Input::GetKeyDown(Key key) {
    return Pick(State().keys, key).wentDown;
}

bool Input::GetKeyUp(Key key) {
    return Pick(State().keys, key).wentUp;
}

// A view, as Touches is; copy the strokes that must be kept longer.
std::span<const Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

} // namespace vorpel
