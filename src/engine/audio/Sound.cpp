#include "engine/audio/Sound.h"

#include <algorithm>
#include <array>
#include <memory>

#include <sndfile.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace vorpel {
namespace {

/// About half an hour of stereo music. A small file may claim, or really unpack to, far more.
constexpr std::size_t mostSamples = 160'000'000;

/// A file in memory, as libsndfile reads one.
struct MemoryFile {
    ByteView bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = base + Clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        count = Clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<std::uint8_t*>(into));
        Of(self).position += count;
        return count;
    }
};

/// libsndfile takes a WAV file that has lost its end for a shorter one.
bool IsCutWave(ByteView file) {
    constexpr std::size_t headerSize = 8;
    if (file.size() < headerSize || !AsText(file).starts_with("RIFF")) return false;
    const std::size_t stated = file[4] | file[5] << 8 | file[6] << 16 | std::size_t{file[7]} << 24;
    constexpr std::size_t unknownSize = 0x7f000000; // Recorders that cannot seek back leave this much or more.
    return stated < unknownSize && stated > file.size();
}

std::int16_t ToSample(float level) {
    constexpr float fullScale = 32768;
    return static_cast<std::int16_t>(Clamp(std::nearbyint(level * fullScale), -fullScale, fullScale - 1));
}

} // namespace

Sound Sound::Decode(ByteView bytes) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                           sf_close);
    if (!file || info.samplerate <= 0) throw Error("not a sound file, or a damaged one");
    if (info.channels < 1 || info.channels > 2) throw Error("a sound has 1 or 2 channels, not {}", info.channels);

    Sound sound{info.channels, info.samplerate};
    std::array<float, 4096> levels;
    sf_count_t count = 0;
    while ((count = sf_read_float(file.get(), levels.data(), levels.size())) > 0) {
        if (sound.samples.size() > mostSamples) throw Error("the sound is too long");
        std::transform(levels.begin(), levels.begin() + count, std::back_inserter(sound.samples), ToSample);
    }

    // The length that an MP3 file states is only an estimate.
    const bool statesLength = (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG;
    const bool isShort = statesLength && static_cast<sf_count_t>(sound.Frames()) < info.frames;
    if (isShort || IsCutWave(bytes) || sf_error(file.get()) != SF_ERR_NO_ERROR) throw Error("the sound is damaged");
    sound.samples.shrink_to_fit();
    return sound;
}

} // namespace vorpel
