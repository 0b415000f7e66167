#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace vorpel {

/// A sound card for the programs that a test starts with `home` as their HOME. Their sound library plays through ALSA,
/// whose default device writes a WAV stream into a pipe, which this reads at the pace of real time, as a card would.
class PipedSoundCard {
public:
    explicit PipedSoundCard(const std::filesystem::path& home);
    PipedSoundCard(const PipedSoundCard&) = delete;
    PipedSoundCard& operator=(const PipedSoundCard&) = delete;
    ~PipedSoundCard();

    /// Seconds of sound that have reached the card.
    double Played() const;

    /// Waits until the card has played that many seconds. Throws after a minute.
    void AwaitPlayed(double seconds) const;

    /// Frames a second; 0 until the stream's header has come.
    int Rate() const;

    /// The left channel of what has reached the card, from -1 to 1.
    std::vector<float> Left() const;

private:
    void Read();
    /// False for what is no WAV stream of 16-bit samples.
    bool ReadHeader();

    std::filesystem::path pipe;
    mutable std::mutex mutex;
    std::vector<unsigned char> stream;
    int rate = 0;
    int channels = 0;
    int bytesPerSample = 0;
    std::atomic<bool> isStopping = false;
    std::thread reader;
};

} // namespace vorpel
