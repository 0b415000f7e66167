/*
 * Hands the engine's pointer, mouse buttons, wheel, keys and clipboard to ImGui. `Connect` sets up
 * the key table and the clipboard, and `Feed` then passes on the input of a frame. Keystrokes go
 * through the `waiting` queue, which may take several frames to empty, so that their order is
 * kept.
 */
#include "engine/authoring/GuiInput.h"

#include <imgui.h>

#include "engine/device/Screen.h"

namespace vorpel {
namespace {

constexpr std::pair<ImGuiKey, Key> guiKeys[] = {
    {ImGuiKey_Tab, Key::Tab},      {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},   {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},      {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return}, {ImGuiKey_Escape, Key::Escape},  {ImGuiKey_A, Key('a')},
    {ImGuiKey_C, Key('c')},        {ImGuiKey_V, Key('v')},          {ImGuiKey_X, Key('x')},
    {ImGuiKey_Y, Key('y')},        {ImGuiKey_Z, Key('z')},
};

/// False for a key whose whole effect is the text that follows it.
bool IsCommand(const Keystroke& stroke) {
    const bool types = stroke.key >= Key::Space && stroke.key < Key::Delete;
    return stroke.key != Key::None && (stroke.control || !types);
}

} // namespace

void GuiInput::Connect(ImGuiIO& io) {
    for (const auto& [theirs, ours] : guiKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    io.ClipboardUserData = &clipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { Screen::SetClipboard(text); };
    // ImGui gets a pointer into the `clipboard` member, which keeps the text alive after the call.
    // This object therefore has to outlive its use by `io`.
    io.GetClipboardTextFn = [](void* kept) { return (*static_cast<std::string*>(kept) = Screen::Clipboard()).c_str(); };
}

void GuiInput::Feed(ImGuiIO& io) {
    const Vector2 pointer = Input::MousePosition();
    // The engine measures the pointer's height from the bottom of the screen and ImGui from the
    // top: on a screen 600 high, 50 becomes 550.
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    for (int button = 0; button < Input::buttonCount; ++button) io.MouseDown[button] = Input::GetMouseButton(button);
    io.MouseWheel = Input::WheelNotches();
    FeedKeystrokes(io);
}

// The library cannot tell in which order a frame's text and keys came, so a frame gets either text or one key.
void GuiInput::FeedKeystrokes(ImGuiIO& io) {
    waiting.insert(waiting.end(), Input::Keystrokes().begin(), Input::Keystrokes().end());
    std::ranges::fill(io.KeysDown, false);
    // A negative duration tells ImGui that the key was up before, so the same key sent in two
    // frames running counts as two presses.
    std::ranges::fill(io.KeysDownDuration, -1.0f);
    io.KeyShift = Input::GetKey(Key::Shift);
    io.KeyCtrl = Input::GetKey(Key::Control);

    // Text is sent up to the first command. With a, b, Backspace and c waiting, one frame gets
    // "ab", the next Backspace and the third "c".
    for (; !waiting.empty() && !IsCommand(waiting.front()); waiting.pop_front()) {
        io.AddInputCharactersUTF8(waiting.front().text.c_str());
    }
    if (!io.InputQueueCharacters.empty()) {
        // ImGui's text fields ignore characters while Control is down, and the user may be holding
        // it by the time that earlier text is sent.
        io.KeyCtrl = false;
    } else if (!waiting.empty()) {
        io.KeysDown[static_cast<int>(waiting.front().key)] = true;
        // The modifiers are those of the keystroke itself, as they may have been let go while it
        // waited.
        io.KeyShift = waiting.front().shift;
        io.KeyCtrl = waiting.front().control;
        waiting.pop_front();
    }
}

} // namespace vorpel
