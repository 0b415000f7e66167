/*
 * Opens the mixer when it is first needed and, for a loopback mixer, turns the time that passes
 * into rendered frames. Speakers run by themselves, so `Advance` does nothing for them once they
 * are open. Samples pile up in the `Loopback` output until they are taken, and are thrown away at
 * each step in the others.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/assets/LoadQueue.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlayableSound.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace vorpel {
namespace {

/// The silent output mixes only to keep time, so it mixes as little as OpenAL allows.
constexpr int silentRate = 8000;

/// After a longer stall the voices do not catch up.
constexpr float longestAdvance = 60;

} // namespace

const std::shared_ptr<Mixer>& SoundDevice::Open() {
    if (mixer) return mixer;
    if (output == Output::Speakers) {
        mixer = Mixer::OpenSpeakers();
        if (!mixer) Log::Info("There is no sound card: playing on silently");
    }
    if (!mixer) mixer = Mixer::OpenLoopback(output == Output::Loopback ? loopbackRate : silentRate);
    // A pause that was set before there was a mixer takes effect here.
    if (paused) mixer->PauseSpeakers(true);
    return mixer;
}

void SoundDevice::SetPaused(bool pause) {
    if (std::exchange(paused, pause) != pause && mixer) mixer->PauseSpeakers(pause);
}

void SoundDevice::Advance(float seconds) {
    if (output == Output::Loopback) {
        Open();
    } else {
        samples.clear();
    }
    if (!mixer || mixer->LoopbackRate() == 0) return;

    framesDue += double{Clamp(seconds, 0.0f, longestAdvance)} * mixer->LoopbackRate();
    // Whole frames are rendered and the rest is carried over, so rounding does not add up to
    // drift. At a rate of 8000, 0.0167 seconds make 133.6 frames: 134 are rendered and -0.4 is
    // left for the next call.
    const int frames = ToInt(std::round(framesDue));
    if (frames <= 0) return;
    framesDue -= frames;
    const std::size_t count = 2 * static_cast<std::size_t>(frames);
    samples.resize(samples.size() + count);
    // The new samples are zeros already, so paused time comes out as silence while the voices stay
    // where they are.
    if (!paused) mixer->Render(std::span(samples).last(count));
}

std::vector<float> SoundDevice::TakeSamples() {
    return output == Output::Loopback ? std::exchange(samples, {}) : std::vector<float>();
}

void SoundDevice::Prepare(PlayableSound& sound) {
    sound.LoadSoon(Open(), World::Use<LoadQueue>());
}

} // namespace vorpel
