#include "engine/device/Screen.h"

#include "engine/device/Display.h"
#include "engine/world/World.h"

namespace vorpel {

void Screen::Describe(Class<Screen>& c) {
    c.Property<&Screen::Width>("width");
    c.Property<&Screen::Height>("height");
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
