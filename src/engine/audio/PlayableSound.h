#pragma once

#include <memory>

#include "engine/assets/LoadRequest.h"
#include "engine/audio/Sound.h"

namespace vorpel {

class LoadQueue;
class Mixer;
class MixerBuffer;

/// A sound that is shared by every copy of its clip and by every voice that plays it. It is loaded into a device once,
/// in stereo, on a worker thread where that can be foreseen.
class PlayableSound {
public:
    explicit PlayableSound(Sound sound) : sound(std::move(sound)) {}
    PlayableSound(const PlayableSound&) = delete;
    PlayableSound& operator=(const PlayableSound&) = delete;
    ~PlayableSound();

    int Channels() const { return sound.channels; }
    int Rate() const { return sound.rate; }
    std::size_t Frames() const { return sound.Frames(); }
    float Seconds() const { return sound.Seconds(); }

    /// Starts loading the samples into that mixer on a worker, so that the first play need not wait for the copy.
    /// Main thread only.
    void LoadSoon(std::shared_ptr<Mixer> mixer, LoadQueue& workers);

    /// The samples as loaded into that mixer, once a load under way has ended. Main thread only. The buffer stays
    /// loaded while this lives.
    const std::shared_ptr<MixerBuffer>& BufferIn(const std::shared_ptr<Mixer>& mixer);

private:
    Sound sound;
    std::shared_ptr<MixerBuffer> loaded;
    std::shared_ptr<MixerBuffer> loadedAside; ///< The worker's, until `loading` has ended.
    LoadJob loading;
};

} // namespace vorpel
