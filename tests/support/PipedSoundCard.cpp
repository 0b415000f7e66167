#include "support/PipedSoundCard.h"

#include <chrono>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

/// What the file plugin writes before the samples.
constexpr size_t headerSize = 44;

template <class T>
T Little(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

PipedSoundCard::PipedSoundCard(const std::filesystem::path& home) : pipe(home / "card.wav") {
    Files::MakeFolder(home);
    // The sound library speaks to ALSA alone, in the one format that the file device writes a true header for.
    Files::Write(home / ".alsoftrc", "[general]\ndrivers = alsa\nsample-type = int16\n");
    Files::Write(home / ".asoundrc", fmt::format(R"(pcm.!default {{
    type file
    slave.pcm "null"
    file "{}"
    format "wav"
}}
)",
                                                 pipe.native()));
    if (mkfifo(pipe.c_str(), 0600) != 0) throw Error("cannot make the pipe {}", pipe.native());
    reader = std::thread([this] { Read(); });
}

PipedSoundCard::~PipedSoundCard() {
    isStopping = true;
    reader.join();
}

double PipedSoundCard::Played() const {
    const std::scoped_lock lock(mutex);
    if (rate == 0) return 0;
    return static_cast<double>(stream.size() - headerSize) / (rate * channels * bytesPerSample);
}

void PipedSoundCard::AwaitPlayed(double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Played() < seconds) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("the card played only {} s", Played());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int PipedSoundCard::Rate() const {
    const std::scoped_lock lock(mutex);
    return rate;
}

std::vector<float> PipedSoundCard::Left() const {
    const std::scoped_lock lock(mutex);
    std::vector<float> left;
    const size_t frameSize = static_cast<size_t>(channels) * bytesPerSample;
    for (size_t at = headerSize; rate && at + frameSize <= stream.size(); at += frameSize) {
        left.push_back(static_cast<float>(Little<std::int16_t>(stream.data() + at)) / 32768.0f);
    }
    return left;
}

bool PipedSoundCard::ReadHeader() {
    const unsigned char* header = stream.data();
    constexpr std::uint16_t wholeNumbers = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 36, "data", 4) != 0 ||
        Little<std::uint16_t>(header + 20) != wholeNumbers || Little<std::uint16_t>(header + 34) != bitsPerSample) {
        return false;
    }
    channels = Little<std::uint16_t>(header + 22);
    bytesPerSample = bitsPerSample / 8;
    rate = static_cast<int>(Little<std::uint32_t>(header + 24));
    return true;
}

void PipedSoundCard::Read() {
    // Opened without waiting for a writer, so that a program that never plays holds up nothing.
    const int pipeEnd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // The smallest pipe, so that what is written is soon played, as by a card with a short buffer.
    constexpr int smallestPipe = 4096;
    if (pipeEnd >= 0) fcntl(pipeEnd, F_SETPIPE_SZ, smallestPipe);
    std::optional<std::chrono::steady_clock::time_point> start;
    std::vector<unsigned char> chunk(4096);
    for (bool isBroken = false; !isStopping && !isBroken && pipeEnd >= 0;) {
        pollfd waiting{.fd = pipeEnd, .events = POLLIN, .revents = 0};
        constexpr int pollMilliseconds = 50;
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        const ssize_t got = read(pipeEnd, chunk.data(), chunk.size());
        if (got <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
            continue;
        }
        if (!start) start = std::chrono::steady_clock::now();
        {
            const std::scoped_lock lock(mutex);
            const bool hadHeader = stream.size() >= headerSize;
            stream.insert(stream.end(), chunk.begin(), chunk.begin() + got);
            if (!hadHeader && stream.size() >= headerSize) isBroken = !ReadHeader();
        }
        // A card takes no more than it plays; the writer waits meanwhile, as it would for one.
        std::this_thread::sleep_until(*start + std::chrono::duration<double>(Played()));
    }
    if (pipeEnd >= 0) close(pipeEnd);
}

} // namespace vorpel
