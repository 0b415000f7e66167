/*
 * Receives a program's sound through a named pipe and keeps it for a test to measure. The
 * constructor writes the sound library's settings, makes the pipe and starts a thread, which
 * appends what arrives to one growing buffer and parses the WAV header at its front. The rate
 * stays 0 until the header is understood, and the queries take that as no sound yet. The buffer
 * and the format fields are shared under the mutex.
 */
#include "support/PipedSoundCard.h"

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

template <class T>
T Little(const unsigned char* bytes) {
    // Copied, since a field inside the buffer need not be aligned for its type.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

PipedSoundCard::PipedSoundCard(const std::filesystem::path& home) : pipe(home / "card.wav") {
    Files::MakeFolder(home);
    // The sound library writes 16-bit samples into its WAV file device, at the pace of its own clock.
    Files::Write(home / ".alsoftrc",
                 fmt::format("[general]\ndrivers = wave\nsample-type = int16\n[wave]\nfile = {}\n", pipe.native()));
    // The pipe must be there before the program starts, or the library would find no pipe to write
    // to. `mkfifo` fails on a name that exists, so a home serves one card.
    if (mkfifo(pipe.c_str(), 0600) != 0) throw Error("cannot make the pipe {}", pipe.native());
    reader = std::thread([this] { Read(); });
}

PipedSoundCard::~PipedSoundCard() {
    // The thread looks at the flag between polls, so the join takes a fraction of a second. It
    // must end before the buffer goes.
    isStopping = true;
    reader.join();
}

double PipedSoundCard::Played() const {
    const std::scoped_lock lock(mutex);
    if (rate == 0) return 0;
    // At 48000 frames a second in 16-bit stereo, 192000 bytes make one second.
    return static_cast<double>(stream.size() - samplesStart) / (rate * channels * bytesPerSample);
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
    // A frame that has come only in part is left out. Without a rate the frame size may be 0, and
    // the loop must not start.
    for (size_t at = samplesStart; rate && at + frameSize <= stream.size(); at += frameSize) {
        left.push_back(static_cast<float>(Little<std::int16_t>(stream.data() + at)) / 32768.0f);
    }
    return left;
}

// Runs under the caller's lock and starts over from the first byte each time. True with the rate
// still 0 means that more bytes are needed.
bool PipedSoundCard::ReadHeader() {
    const auto has = [&](size_t at, const char* text) { return std::memcmp(stream.data() + at, text, 4) == 0; };
    constexpr size_t riffSize = 12, chunkHeaderSize = 8;
    if (stream.size() < riffSize) return true;
    if (!has(0, "RIFF") || !has(8, "WAVE")) return false;
    int formatRate = 0;
    for (size_t at = riffSize; at + chunkHeaderSize <= stream.size();) {
        if (has(at, "data")) {
            // The chunk's stated size is not used: all that follows counts as samples. A format
            // chunk must have come before, or the rate is 0 and the stream is refused.
            samplesStart = at + chunkHeaderSize;
            rate = formatRate;
            return rate != 0;
        }
        const size_t size = Little<std::uint32_t>(stream.data() + at + 4);
        if (at + chunkHeaderSize + size > stream.size()) return true;
        if (has(at, "fmt ")) {
            // Whole numbers, named plainly or in the extensible form's identifier, which begins with the plain name.
            const unsigned char* format = stream.data() + at + chunkHeaderSize;
            constexpr std::uint16_t wholeNumbers = 1, extensible = 0xFFFE, bitsPerSample = 16;
            constexpr size_t plainSize = 16, extensibleSize = 40, identifierAt = 24;
            if (size < plainSize) return false;
            const std::uint16_t tag = Little<std::uint16_t>(format);
            const bool isWhole = tag == wholeNumbers || (tag == extensible && size >= extensibleSize &&
                                                         Little<std::uint16_t>(format + identifierAt) == wholeNumbers);
            if (!isWhole || Little<std::uint16_t>(format + 14) != bitsPerSample) return false;
            channels = Little<std::uint16_t>(format + 2);
            bytesPerSample = bitsPerSample / 8;
            formatRate = static_cast<int>(Little<std::uint32_t>(format + 4));
        }
        // Chunks are padded to an even size: one of 3 bytes takes 8 + 3 + 1 = 12.
        at += chunkHeaderSize + size + size % 2;
    }
    return true;
}

void PipedSoundCard::Read() {
    // Opened without waiting for a writer, so that a program that never plays holds up nothing.
    const int pipeEnd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // Room for more than a second of sound, so that a reader that is slow for a moment does not hold up the writer.
    constexpr int pipeSize = 256 * 1024;
    if (pipeEnd >= 0) fcntl(pipeEnd, F_SETPIPE_SZ, pipeSize);
    std::vector<unsigned char> chunk(pipeSize);
    for (bool isBroken = false; !isStopping && !isBroken && pipeEnd >= 0;) {
        pollfd waiting{.fd = pipeEnd, .events = POLLIN, .revents = 0};
        constexpr int pollMilliseconds = 50;
        if (poll(&waiting, 1, pollMilliseconds) <= 0) continue;
        const ssize_t got = read(pipeEnd, chunk.data(), chunk.size());
        // No writer, or one that has left, reads as 0 bytes. The sleep keeps the loop from
        // spinning, since `poll` then returns at once.
        if (got <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
            continue;
        }
        const std::scoped_lock lock(mutex);
        stream.insert(stream.end(), chunk.begin(), chunk.begin() + got);
        // A refused stream ends the loop and closes the pipe; the rate stays 0.
        if (rate == 0) isBroken = !ReadHeader();
    }
    if (pipeEnd >= 0) close(pipeEnd);
}

} // namespace vorpel
