/*
 * Opens OpenAL devices, either the speakers or a loopback that mixes on request, and loads decoded
 * sounds into them as stereo buffers. Both ways of opening share one helper, which closes the
 * device again when no context can be made. OpenAL calls reach a mixer through the current
 * context, set for the process by `MakeCurrent` or for one thread between `Enter` and `Leave`; the
 * buffers use the latter, so they leave the main thread's choice alone.
 */
#include "engine/audio/Mixer.h"

#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Sound.h"
#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr ALCint mostVoices = 256;

/// OpenAL would place a mono sound in space, and so make it quieter than a stereo one.
std::vector<std::int16_t> OnBothSides(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> stereo(2 * mono.size());
    // Each sample is written twice in a row, so {5, -3} becomes {5, 5, -3, -3}.
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

void Fill(ALuint buffer, std::span<const std::int16_t> stereo, int rate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size_bytes()), rate);
}

std::shared_ptr<Mixer> Start(ALCdevice* device, std::vector<ALCint> attributes, int loopbackRate) {
    if (!device) return nullptr;
    // The closing 0 ends the list for OpenAL, so attributes of the caller have to stand before it.
    attributes.insert(attributes.end(), {ALC_STEREO_SOURCES, mostVoices, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_shared<Mixer>(device, context, loopbackRate);
    }
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::shared_ptr<Mixer> Mixer::OpenSpeakers() {
    return Start(alcOpenDevice(nullptr), {}, 0);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback(int rate) {
    const std::vector<ALCint> format{ALC_FREQUENCY,        rate,           ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE};
    auto mixer = Start(alcLoopbackOpenDeviceSOFT(nullptr), format, rate);
    if (!mixer) throw Error("OpenAL cannot open its loopback device");
    return mixer;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, int loopbackRate)
    : device(device), context(context), loopbackRate(loopbackRate) {}

Mixer::~Mixer() {
    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has a context.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

void Mixer::Render(std::span<float> stereo) {
    // OpenAL counts frames here, and a stereo frame is two floats: a span of 960 asks for 480.
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void Mixer::Enter() const {
    alcSetThreadContext(context);
}

void Mixer::Leave() {
    alcSetThreadContext(nullptr);
}

MixerBuffer::MixerBuffer(std::shared_ptr<Mixer> mixer, const Sound& sound) : mixer(std::move(mixer)) {
    this->mixer->Enter();
    alGenBuffers(1, &id);
    if (sound.channels == 1) {
        Fill(id, OnBothSides(sound.samples), sound.rate);
    } else {
        Fill(id, sound.samples, sound.rate);
    }
    Mixer::Leave();
}

MixerBuffer::~MixerBuffer() {
    mixer->Enter();
    alDeleteBuffers(1, &id);
    Mixer::Leave();
}

void Mixer::PauseSpeakers(bool pause) {
    // A loopback has no clock to halt; it stands still for as long as `Render` is not called.
    if (loopbackRate == 0) (pause ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

} // namespace vorpel
