#pragma once

#include <memory>
#include <vector>

namespace vorpel {

class Mixer;
class PlayableSound;

/// Mixes the voices that are playing. It opens when the first one does, or a sound asset is loaded, so a silent game
/// pays nothing for it.
class SoundDevice {
public:
    enum class Output {
        Speakers, ///< The sound card, which keeps its own time. Without one, this is `Silent`.
        Silent,   ///< Voices play on by `Advance`, and nobody hears them.
        Loopback, ///< Like `Silent`, but the mixed samples are kept for `TakeSamples`.
    };

    /// Stereo frames a second of the `Loopback` output.
    static constexpr int loopbackRate = 48000;

    explicit SoundDevice(Output output = Output::Silent) : output(output) {}

    /// Holds every voice where it is, those that start meanwhile included.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }

    /// Lets real time pass for the outputs that have no clock of their own.
    void Advance(float seconds);

    /// What was mixed since the last call: left and right in turn, from -1 to 1.
    std::vector<float> TakeSamples();

    /// Loads a sound that is likely to play into the mixer, on a worker thread.
    void Prepare(PlayableSound& sound);

private:
    friend class Voice;
    const std::shared_ptr<Mixer>& Open();

    Output output;
    bool paused = false;
    std::shared_ptr<Mixer> mixer;
    double framesDue = 0;
    std::vector<float> samples;
};

} // namespace vorpel
