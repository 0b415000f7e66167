/*
 * Produces a keystream from three lagged adders and XORs it onto the data, so the same call
 * enciphers and deciphers. State carries over between calls, so the way the data is split makes no
 * difference.
 */
#include "support/PlainPike.h"

#include <bit>

namespace vorpel {
namespace {

std::uint32_t Shift(std::uint32_t x) {
    // The parity of the masked bits enters at the top.
    return x >> 1 | (std::popcount(x & 0x80000057u) % 2 ? 0x80000000u : 0);
}

} // namespace

PlainPike::Generator::Generator(std::uint32_t seed, unsigned longLag, unsigned shortLag)
    : longLag(longLag), shortLag(shortLag) {
    seed = Shift(seed);
    for (std::uint32_t& word : words) {
        for (int i = 0; i < 32; ++i) seed = Shift(seed);
        word = seed;
    }
}

void PlainPike::Generator::Step() {
    index = (index + 1) % 64;
    // The unsigned index may wrap, which is harmless modulo 64: 0 - 55 gives 9.
    const std::uint64_t sum = std::uint64_t{words[(index - shortLag) % 64]} + words[(index - longLag) % 64];
    words[index] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
}

PlainPike::PlainPike(std::uint32_t seed, std::uint32_t mask) {
    const std::uint32_t s = seed ^ mask;
    generators = {{s, 55, 24},
                  {(s >> 1 & 0x55555555) | (s << 1 & 0xAAAAAAAA), 57, 7},
                  {~((s >> 4 & 0x0F0F0F0F) | (s << 4 & 0xF0F0F0F0)), 58, 19}};
}

Bytes PlainPike::Apply(Bytes data) {
    for (std::uint8_t& byte : data) {
        if (position++ % 4 == 0) {
            // Taken before the steps, which change the carries. With carries 1, 0, 0 the majority
            // is 0, and the last two step.
            const bool majority = generators[0].carry + generators[1].carry + generators[2].carry >= 2;
            for (Generator& generator : generators) {
                if (generator.carry == majority) generator.Step();
                word ^= generator.words[generator.index];
            }
        }
        byte ^= word & 0xFF;
        word >>= 8;
    }
    return data;
}

} // namespace vorpel
