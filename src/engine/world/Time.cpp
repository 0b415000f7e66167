/*
 * Serves the game's clocks, which live in the kernel's state, to C++ and to scripts. `Advance`
 * moves them once per frame, and the getters read what it left there; `Real` alone asks the clock
 * device instead.
 */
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
    c.Doc("The clocks of the game, in seconds: game time, which `timeScale` stretches, and unscaled time.");
    // Scripts read the double. `Now` rounds to a float, whose steps are already about 0.008 s wide
    // after 100000 s.
    c.Property<&Time::Exact>("time").Doc("Seconds of game time at the start of this frame, since the game began.");
    c.Property<&Time::Delta>("deltaTime")
        .Doc("Seconds of game time from the last frame to this one: the real step times `timeScale`.");
    c.Property<&Time::ExactUnscaled>("unscaledTime")
        .Doc("Seconds of real time at the start of this frame, whatever `timeScale` is.");
    c.Property<&Time::UnscaledDelta>("unscaledDeltaTime").Doc("Seconds of real time from the last frame to this one.");
    c.Property<&Time::Real>("realtimeSinceStartup")
        .Doc("Seconds since start-up by the device's clock at the moment of asking, not at the frame's start.");
    c.Property<&Time::FrameCount>("frameCount").Doc("How many frames have begun since the game began.");
    c.Property<&Time::Scale, &Time::SetScale>("timeScale")
        .Doc(
            "How fast game time runs against real time, from 0 (stopped) to 100; 1 is real time. Another is an error.");
    c.Constant("fixedDeltaTime", fixedDelta).Doc("The seconds of game time between physics steps, 0.02.");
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
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(scale >= 0 && scale <= highestScale)) throw Error("The time scale must lie between 0 and {}", highestScale);
    Clocks().scale = scale;
}

// `SetScale` only stores the scale; it takes effect here. With 0.02 s at scale 0.5, unscaled time
// gains 0.02 and game time 0.01. At scale 0 game time stands still, while unscaled time and the
// frame count go on.
void Time::Advance(double seconds) {
    KernelState::Clocks& clocks = Clocks();
    clocks.unscaled += seconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.now += seconds * clocks.scale;
    // Taken from the step itself, not as a difference of `now`, so it does not lose precision as
    // the game goes on.
    clocks.delta = static_cast<float>(seconds * clocks.scale);
    ++clocks.frameCount;
}

} // namespace vorpel
