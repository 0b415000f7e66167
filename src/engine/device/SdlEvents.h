#pragma once

#include <optional>

#include "engine/device/DisplayEvent.h"

union SDL_Event;

namespace vorpel {

/// An event of a window with this size, in the engine's terms; none for one that the engine has no use for.
std::optional<DisplayEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize);

} // namespace vorpel
