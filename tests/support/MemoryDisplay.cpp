/*
 * Hands out the fed events one at a time, the oldest first.
 */
#include "support/MemoryDisplay.h"

namespace vorpel {

std::optional<DisplayEvent> MemoryDisplay::NextEvent() {
    if (events.empty()) return std::nullopt;
    DisplayEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

} // namespace vorpel
