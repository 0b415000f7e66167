#include "net/Pike.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vorpel {
namespace {

using Word = std::uint32_t;
using AddiKey = Pike::AddiKey;

constexpr size_t blockWords = Pike::blockBytes / sizeof(Word);

/// Four words side by side. No lag is shorter than that, so none of them depends on another.
using Lanes = Word __attribute__((vector_size(16)));
constexpr size_t laneCount = sizeof(Lanes) / sizeof(Word);

static_assert(std::endian::native == std::endian::little, "Keystream words are stored least significant byte first");

Lanes Load(const void* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

void Store(void* to, Lanes lanes) {
    std::memcpy(to, &lanes, sizeof lanes);
}

/// One step of the shift register that spreads a seed over a generator's state.
Word linearity(Word code) {
    return code >> 1 | (code ^ code >> 1 ^ code >> 2 ^ code >> 4 ^ code >> 6 ^ code >> 31) << 31;
}

Word SwapBitPairs(Word word) {
    return (word >> 1 & 0x55555555) | (word << 1 & 0xAAAAAAAA);
}

Word SwapNibbles(Word word) {
    return (word >> 4 & 0x0F0F0F0F) | (word << 4 & 0xF0F0F0F0);
}

void Seed(AddiKey& key, Word sd, size_t dis1, size_t dis2) {
    key.dis1 = dis1;
    key.dis2 = dis2;
    key.carry = 0;
    for (Word& word : key.buffer) {
        for (int bit = 0; bit < 32; ++bit) sd = linearity(sd);
        word = sd;
    }
}

/// A generator's state, followed by the words that it yields during one block. Those do not depend on when it is
/// stepped, so they are made ahead of need, and a step is no more than reading further.
class Run {
public:
    explicit Run(const AddiKey& key) : dis1(key.dis1), dis2(key.dis2) {
        std::ranges::copy(key.buffer, words.begin());
        carries[newest] = key.carry;
    }

    /// Makes the four words that follow the first `made`.
    void addikey_next(size_t made) {
        const size_t at = AddiKey::stateWords + made;
        const Lanes addend = Load(&words[at - dis1]);
        const Lanes sum = addend + Load(&words[at - dis2]);
        Store(&words[at], sum);
        Store(&carries[at], (sum < addend) & 1);
    }

    Word WordAfter(size_t steps) const { return words[newest + steps]; }
    Word CarryAfter(size_t steps) const { return carries[newest + steps]; }

    void Save(size_t steps, AddiKey& key) const {
        std::copy_n(&words[steps], AddiKey::stateWords, key.buffer.begin());
        key.carry = CarryAfter(steps);
    }

private:
    static constexpr size_t newest = AddiKey::stateWords - 1;

    size_t dis1, dis2;
    std::array<Word, AddiKey::stateWords + blockWords> words, carries;
};

void ctx_generate(Pike::Ctx& ctx) {
    Run a(ctx.addikey[0]), b(ctx.addikey[1]), c(ctx.addikey[2]);
    size_t i = 0, j = 0, k = 0;
    for (size_t made = 0; made < blockWords; made += laneCount) {
        a.addikey_next(made);
        b.addikey_next(made);
        c.addikey_next(made);
#pragma GCC unroll 4
        for (size_t lane = 0; lane < laneCount; ++lane) {
            // A generator rests when its carry differs from both others. No branch could foresee that.
            const Word x = a.CarryAfter(i), y = b.CarryAfter(j), z = c.CarryAfter(k);
            i += 1 - size_t{(x ^ y) & (x ^ z)};
            j += 1 - size_t{(y ^ x) & (y ^ z)};
            k += 1 - size_t{(z ^ x) & (z ^ y)};
            const Word word = a.WordAfter(i) ^ b.WordAfter(j) ^ c.WordAfter(k);
            std::memcpy(&ctx.buffer[(made + lane) * sizeof word], &word, sizeof word);
        }
    }
    a.Save(i, ctx.addikey[0]);
    b.Save(j, ctx.addikey[1]);
    c.Save(k, ctx.addikey[2]);
    ctx.index = 0;
}

void Xor(std::span<std::uint8_t> data, const std::uint8_t* keystream) {
    size_t i = 0;
    for (; i + sizeof(Lanes) <= data.size(); i += sizeof(Lanes)) Store(&data[i], Load(&data[i]) ^ Load(keystream + i));
    for (; i < data.size(); ++i) data[i] ^= keystream[i];
}

} // namespace

void Pike::ctx_init(std::uint32_t sd, Ctx& ctx) const {
    const Word masked = sd ^ GENIUS_NUMBER;
    Seed(ctx.addikey[0], linearity(masked), 55, 24);
    Seed(ctx.addikey[1], linearity(SwapBitPairs(masked)), 57, 7);
    Seed(ctx.addikey[2], linearity(~SwapNibbles(masked)), 58, 19);
    ctx.index = blockBytes;
}

void Pike::ctx_encode(Ctx& ctx, std::span<std::uint8_t> buffer) {
    while (!buffer.empty()) {
        if (ctx.index == blockBytes) ctx_generate(ctx);
        const size_t count = std::min(buffer.size(), blockBytes - ctx.index);
        Xor(buffer.first(count), &ctx.buffer[ctx.index]);
        ctx.index += count;
        buffer = buffer.subspan(count);
    }
}

} // namespace vorpel
