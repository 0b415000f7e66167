#include "net/Pike.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace vorpel {
namespace {

using Word = std::uint32_t;
using AddiKey = Pike::AddiKey;

constexpr size_t blockWords = Pike::blockBytes / sizeof(Word);

/// The long and the short lag of each generator.
constexpr size_t lags[3][2] = {{55, 24}, {57, 7}, {58, 19}};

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

/// The four lanes that begin at lane `first` of `older` and go on into `newer`. Asked for in one shuffle, GCC moves
/// them lane by lane; two shuffles that each take two lanes from either side are two instructions.
template <size_t first>
Lanes Straddle(Lanes older, Lanes newer) {
    if constexpr (first == 0) return older;
    if constexpr (first == 2) return __builtin_shufflevector(older, newer, 2, 3, 4, 5);
    const Lanes middle = __builtin_shufflevector(older, newer, 3, 3, 4, 4);
    if constexpr (first == 1) return __builtin_shufflevector(older, middle, 1, 2, 4, 6);
    return __builtin_shufflevector(middle, newer, 0, 2, 5, 6);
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

void Seed(AddiKey& key, Word sd, const size_t (&lag)[2]) {
    key.dis1 = lag[0];
    key.dis2 = lag[1];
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
    explicit Run(const AddiKey& key) {
        std::ranges::copy(key.buffer, words.begin());
        carries[newest] = key.carry;
    }

    /// Makes the four words that follow the first `made`.
    template <size_t dis1, size_t dis2>
    void addikey_next(size_t made) {
        const size_t at = AddiKey::stateWords + made;
        const Lanes addend = Lagged<dis1>(at);
        const Lanes sum = addend + Lagged<dis2>(at);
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

    /// The four words from `lag` before `at` on. They are read as the fours that were stored, never across two: such a
    /// load waits until both stores have reached the cache, which stalls the short lags.
    template <size_t lag>
    Lanes Lagged(size_t at) const {
        constexpr size_t back = (lag + laneCount - 1) / laneCount * laneCount;
        const Lanes older = Load(&words[at - back]);
        if constexpr (back == lag) return older;
        return Straddle<back - lag>(older, Load(&words[at - back + laneCount]));
    }

    alignas(sizeof(Lanes)) std::array<Word, AddiKey::stateWords + blockWords> words;
    std::array<Word, AddiKey::stateWords + blockWords> carries;
};

void ctx_generate(Pike::Ctx& ctx) {
    for (size_t g = 0; g < 3; ++g) assert(ctx.addikey[g].dis1 == lags[g][0] && ctx.addikey[g].dis2 == lags[g][1]);
    Run a(ctx.addikey[0]), b(ctx.addikey[1]), c(ctx.addikey[2]);
    size_t i = 0, j = 0, k = 0;
    for (size_t made = 0; made < blockWords; made += laneCount) {
        a.addikey_next<lags[0][0], lags[0][1]>(made);
        b.addikey_next<lags[1][0], lags[1][1]>(made);
        c.addikey_next<lags[2][0], lags[2][1]>(made);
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
    Seed(ctx.addikey[0], linearity(masked), lags[0]);
    Seed(ctx.addikey[1], linearity(SwapBitPairs(masked)), lags[1]);
    Seed(ctx.addikey[2], linearity(~SwapNibbles(masked)), lags[2]);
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
