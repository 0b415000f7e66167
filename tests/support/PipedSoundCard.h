#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace vorpel {

/// A sound card for the programs that a test starts with `home` as their HOME. Their sound library's file device writes
/// a WAV stream into a pipe at the pace of its own clock, as it would play to a card, and this reads what comes.
///
/// ALSA's file device is no such card: over a device without a clock, its pace can come only from a write that waits
/// for the reader, and the sound library makes that write while it holds the lock that every start of a sound takes,
/// so the game would stand still for seconds at a press.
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
    /// Sets the rate once the header has come whole. False for what is no WAV stream of 16-bit whole numbers.
    bool ReadHeader();

    std::filesystem::path pipe;
    mutable std::mutex mutex;
    std::vector<unsigned char> stream;
    size_t samplesStart = 0;
    int rate = 0;
    int channels = 0;
    int bytesPerSample = 0;
    std::atomic<bool> isStopping = false;
    std::thread reader;
};

} // namespace vorpel
