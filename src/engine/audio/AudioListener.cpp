/*
 * Gives the sound of a world one place to go: a system that picks the device, moves it on in each
 * input stage and is created on demand. The pause functions only pass on to that device, so the
 * state lives there.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/SoundDevice.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

/// Tells the device how much real time has passed: the time scale does not touch sound.
class AudioSystem final : public System {
public:
    // The silent device steps in when the world has none, so callers get a usable reference either
    // way.
    SoundDevice& Device() { return given ? *given : silent; }

    void Run(Stage stage) override {
        // Restricted to one stage, because `Run` is called with others too and time would
        // otherwise be counted more than once.
        if (stage == Stage::Input) Device().Advance(Time::UnscaledDelta());
    }

private:
    SoundDevice* given = World::FindDevice<SoundDevice>();
    SoundDevice silent{SoundDevice::Output::Silent};
};

} // namespace

void AudioListener::Describe(Class<AudioListener>& c) {
    c.Doc("All of the game's sound at once. Sound runs on real time: the time scale does not touch it.");
    c.Property<&AudioListener::IsPaused, &AudioListener::SetPaused>("pause").Doc(
        "True holds every source where it is, and they still count as playing; false lets them go on.");
}
VORPEL_REGISTER_ENGINE(AudioListener);

bool AudioListener::IsPaused() {
    return Device().IsPaused();
}

void AudioListener::SetPaused(bool paused) {
    Device().SetPaused(paused);
}

SoundDevice& AudioListener::Device() {
    return World::Use<AudioSystem>().Device();
}

} // namespace vorpel
