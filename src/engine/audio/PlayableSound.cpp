#include "engine/audio/PlayableSound.h"

#include "engine/assets/LoadQueue.h"
#include "engine/audio/Mixer.h"

namespace vorpel {
namespace {

/// OpenAL would place a mono sound in space, and so make it quieter than a stereo one.
std::vector<std::int16_t> OnBothSides(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> stereo(2 * mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

} // namespace

std::shared_ptr<PlayableSound> PlayableSound::From(const Sound& sound) {
    return std::make_shared<PlayableSound>(sound.channels, sound.rate,
                                           sound.channels == 1 ? OnBothSides(sound.samples) : sound.samples);
}

PlayableSound::PlayableSound(int channels, int rate, std::vector<std::int16_t> stereo)
    : channels(channels), rate(rate), stereo(std::move(stereo)) {}

PlayableSound::~PlayableSound() {
    if (loading.valid()) loading.wait();
}

void PlayableSound::LoadSoon(std::shared_ptr<Mixer> mixer, LoadQueue& workers) {
    if (loading.valid() || (loaded && &loaded->Owner() == mixer.get()) || stereo.empty()) return;
    loading = workers.Start(
        [this, mixer = std::move(mixer)] { loadedAside = std::make_shared<MixerBuffer>(mixer, stereo, rate); });
}

const std::shared_ptr<MixerBuffer>& PlayableSound::BufferIn(const std::shared_ptr<Mixer>& mixer) {
    if (loading.valid()) {
        // A queue that has shut down drops the load, which then is done here.
        loading.wait();
        loading = {};
        if (loadedAside) loaded = std::move(loadedAside);
    }
    if (!loaded || &loaded->Owner() != mixer.get()) loaded = std::make_shared<MixerBuffer>(mixer, stereo, rate);
    return loaded;
}

} // namespace vorpel
