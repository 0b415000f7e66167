/*
 * Makes test sounds and lays them out as WAV bytes in memory.
 */
#include "support/Sounds.h"

#include "engine/audio/SoundDevice.h"

namespace vorpel {

Sound SteadySound(float seconds, float left, float right) {
    Sound sound{2, SoundDevice::loopbackRate};
    // Counted in frames and then doubled, so the sides stay paired: even samples are left, odd
    // ones right.
    sound.samples.resize(2 * std::lround(seconds * sound.rate));
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = static_cast<std::int16_t>((i % 2 ? right : left) * 32767);
    }
    return sound;
}

Bytes WaveFile(const Sound& sound) {
    Bytes file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    const auto number = [&](std::size_t value, int size) {
        // Lowest byte first: 300 in two bytes is 44, 1.
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    const std::size_t dataSize = 2 * sound.samples.size();
    text("RIFF");
    // What follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data chunk's
    // header, then the samples.
    number(36 + dataSize, 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);
    number(sound.channels, 2);
    number(sound.rate, 4);
    number(sound.rate * sound.channels * 2, 4);
    number(sound.channels * 2, 2);
    number(16, 2);
    text("data");
    number(dataSize, 4);
    for (const std::int16_t sample : sound.samples) number(static_cast<std::uint16_t>(sample), 2);
    return file;
}

} // namespace vorpel
