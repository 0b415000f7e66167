#include "engine/world/Clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vorpel {
namespace {

constexpr double framePeriod = 1.0 / 60;

/// After a long stall the game goes on from where it was, in place of leaping ahead.
constexpr double longestFrame = 1.0 / 3;

} // namespace

double PacedClock::BeginFrame() {
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Now()));
    const double now = Now();
    nextFrame = std::max(nextFrame + framePeriod, now);
    return std::min(now - std::exchange(lastFrame, now), longestFrame);
}

double PacedClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace vorpel
