#include "engine/world/Time.h"

#include "engine/world/Clock.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

constexpr float highestScale = 100;

KernelState::Clocks& Clocks() {
    return World::Kernel().clocks;
}

} // namespace

void Time::Describe(Class<Time>& c) {
    c.Property<&Time::Exact>("time");
    c.Property<&Time::Delta>("deltaTime");
    c.Property<&Time::ExactUnscaled>("unscaledTime");
    c.Property<&Time::UnscaledDelta>("unscaledDeltaTime");
    c.Property<&Time::Real>("realtimeSinceStartup");
    c.Property<&Time::FrameCount>("frameCount");
    c.Property<&Time::Scale, &Time::SetScale>("timeScale");
    c.Constant("fixedDeltaTime", fixedDelta);
}
VORPEL_REGISTER_ENGINE(Time);

double Time::Exact() {
    return Clocks().now;
}

float Time::Delta() {
    return Clocks().delta;
}

double Time::ExactUnscaled() {
    return Clocks().unscaled;
}

float Time::UnscaledDelta() {
    return Clocks().unscaledDelta;
}

float Time::Real() {
    return static_cast<float>(World::Device<Clock>().Now());
}

int Time::FrameCount() {
    return Clocks().frameCount;
}

float Time::Scale() {
    return Clocks().scale;
}

void Time::SetScale(float scale) {
    if (!(scale >= 0 && scale <= highestScale)) throw Error("The time scale must lie between 0 and {}", highestScale);
    Clocks().scale = scale;
}

void Time::Advance(double seconds) {
    KernelState::Clocks& clocks = Clocks();
    clocks.unscaled += seconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.now += seconds * clocks.scale;
    clocks.delta = static_cast<float>(seconds * clocks.scale);
    ++clocks.frameCount;
}

} // namespace vorpel
