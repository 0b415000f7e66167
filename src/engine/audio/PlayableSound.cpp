/*
 * Keeps one mixer buffer for a sound, filled ahead of time by a worker or on demand by the main
 * thread. The worker writes only `loadedAside`, and the main thread takes that over after waiting
 * for the job, so `loaded` needs no lock.
 */
#include "engine/audio/PlayableSound.h"

#include "engine/assets/LoadQueue.h"
#include "engine/audio/Mixer.h"

namespace vorpel {

PlayableSound::~PlayableSound() {
    // The job reads `sound` and writes `loadedAside` through `this`, so it has to end before they
    // do.
    if (loading.valid()) loading.wait();
}

void PlayableSound::LoadSoon(std::shared_ptr<Mixer> mixer, LoadQueue& workers) {
    if (loading.valid() || (loaded && &loaded->Owner() == mixer.get()) || sound.samples.empty()) return;
    loading =
        workers.Start([this, mixer = std::move(mixer)] { loadedAside = std::make_shared<MixerBuffer>(mixer, sound); });
}

const std::shared_ptr<MixerBuffer>& PlayableSound::BufferIn(const std::shared_ptr<Mixer>& mixer) {
    if (loading.valid()) {
        // A queue that has shut down drops the load, which then is done here.
        loading.wait();
        loading = {};
        if (loadedAside) loaded = std::move(loadedAside);
    }
    // This also replaces a buffer that belongs to another mixer, since a buffer is only of use in
    // its own.
    if (!loaded || &loaded->Owner() != mixer.get()) loaded = std::make_shared<MixerBuffer>(mixer, sound);
    return loaded;
}

} // namespace vorpel
