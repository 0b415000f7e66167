/*
 * Forwards each call to the display of the world and keeps nothing itself, so a resized window
 * shows in the next call.
 */
#include "engine/device/Screen.h"

#include "engine/device/Display.h"
#include "engine/world/World.h"

namespace vorpel {

// Both properties are given a getter and no setter, so they can be read but not assigned. The
// clipboard and typing calls are not described here.
void Screen::Describe(Class<Screen>& c) {
    c.Doc("The display the game draws on.");
    c.Property<&Screen::Width>("width").Doc("The width of the display's drawing area in pixels, as of now.");
    c.Property<&Screen::Height>("height").Doc("The height of the display's drawing area in pixels, as of now.");
}
VORPEL_REGISTER_ENGINE(Screen);

int Screen::Width() {
    return World::Device<Display>().Size().x;
}

int Screen::Height() {
    return World::Device<Display>().Size().y;
}

std::string Screen::Clipboard() {
    return World::Device<Display>().Clipboard();
}

void Screen::SetClipboard(const std::string& text) {
    World::Device<Display>().SetClipboard(text);
}

void Screen::SetTyping(bool isTyping) {
    World::Device<Display>().SetTyping(isTyping);
}

} // namespace vorpel
