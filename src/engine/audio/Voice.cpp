/*
 * Plays a sound through one OpenAL source, on the mixer of the device that it was made for. A
 * `source` of 0 means that there is no voice: `Select` then gives false, the setters do nothing
 * and the state reads as stopped. `Select` also makes the mixer current, so it comes before each
 * use of the source.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/PlayableSound.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Math.h"

namespace vorpel {
namespace {

constexpr float highestPitch = 8;

} // namespace

Voice::Voice(SoundDevice& device, PlayableSound& sound)
    : mixer(device.Open()), frames(static_cast<int>(sound.Frames())), rate(sound.Rate()) {
    mixer->MakeCurrent();
    if (frames > 0) alGenSources(1, &source);
    if (source == 0) return;

    buffer = sound.BufferIn(mixer);
    mixer->MakeCurrent();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Id()));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    if (source == 0) return;
    mixer->MakeCurrent();
    // The source goes before the `buffer` member is released, because OpenAL refuses to delete a
    // buffer that a source still uses.
    alDeleteSources(1, &source);
}

bool Voice::Select() const {
    mixer->MakeCurrent();
    return source != 0;
}

int Voice::State() const {
    ALint state = AL_STOPPED;
    if (Select()) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void Voice::Play() {
    // OpenAL would start a playing source over from its beginning, and would revive a stopped one,
    // which has to stay ended.
    if (State() == AL_INITIAL || State() == AL_PAUSED) alSourcePlay(source);
}

void Voice::Pause() {
    if (Select()) alSourcePause(source);
}

bool Voice::IsPlaying() const {
    return State() == AL_PLAYING;
}

bool Voice::HasEnded() const {
    return State() == AL_STOPPED;
}

void Voice::SetVolume(float volume) {
    if (Select()) alSourcef(source, AL_GAIN, Clamp01(volume));
}

void Voice::SetPitch(float pitch) {
    if (Select()) alSourcef(source, AL_PITCH, Clamp(pitch, 0.0f, highestPitch));
}

void Voice::SetLooping(bool looping) {
    if (Select()) alSourcei(source, AL_LOOPING, looping);
}

float Voice::Position() const {
    ALfloat seconds = 0;
    if (Select()) alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::Seek(float seconds) {
    // There is at least one frame here, as an empty sound gets no source. In a sound of 44100
    // frames at that rate, 2 seconds give 88200, which is held to 44099, the last frame.
    if (Select()) alSourcei(source, AL_SAMPLE_OFFSET, Clamp(ToInt(std::round(double{seconds} * rate)), 0, frames - 1));
}

} // namespace vorpel
