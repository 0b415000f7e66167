#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Bytes.h"

namespace vorpel {

/// Decoded sound: 16-bit samples in one or two interleaved channels.
struct Sound {
    /// Reads a WAV, Ogg, FLAC or MP3 file, on any thread. Throws when it is damaged.
    static Sound Decode(ByteView file);

    std::size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(static_cast<double>(Frames()) / rate); }

    int channels = 1;
    int rate = 44100; ///< Frames a second.
    std::vector<std::int16_t> samples;
};

} // namespace vorpel
