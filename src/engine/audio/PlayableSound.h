#pragma once

#include <memory>
#include <vector>

#include "engine/assets/LoadRequest.h"
#include "engine/audio/Sound.h"

namespace vorpel {

class LoadQueue;
class Mixer;
class MixerBuffer;

/// A sound made ready for the mixer once, wherever it was decoded: in stereo, shared by every copy of its clip and by
/// every voice that plays it, and loaded into a device once, on a worker thread where that can be foreseen.
class PlayableSound {
public:
    /// Widens a mono sound to both sides, on any thread.
    static std::shared_ptr<PlayableSound> From(const Sound& sound);

    PlayableSound(int channels, int rate, std::vector<std::int16_t> stereo);
    PlayableSound(const PlayableSound&) = delete;
    PlayableSound& operator=(const PlayableSound&) = delete;
    ~PlayableSound();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    std::size_t Frames() const { return stereo.size() / 2; }
    float Seconds() const { return static_cast<float>(static_cast<double>(Frames()) / rate); }

    /// Starts loading the samples into that mixer on a worker, so that the first play need not wait for the copy.
    /// Main thread only.
    void LoadSoon(std::shared_ptr<Mixer> mixer, LoadQueue& workers);

    /// The samples as loaded into that mixer, once a load under way has ended. Main thread only. The buffer stays
    /// loaded while this lives.
    const std::shared_ptr<MixerBuffer>& BufferIn(const std::shared_ptr<Mixer>& mixer);

private:
    int channels;
    int rate;
    std::vector<std::int16_t> stereo;
    std::shared_ptr<MixerBuffer> loaded;
    std::shared_ptr<MixerBuffer> loadedAside; ///< The worker's, until `loading` has ended.
    LoadJob loading;
};

} // namespace vorpel
