#include "net/Pike.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// The top bit of each lane, lane 0 lowest.
std::uint64_t TopBits(Lanes lanes) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
    const Lanes bits = lanes >> 31 << Lanes{0, 1, 2, 3};
    return bits[0] | bits[1] | bits[2] | bits[3];
#endif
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

/// A generator's state, followed by the words that it yields during one block, and a bit for the carry of each.
/// Those do not depend on when it is stepped, so they are made ahead of need, and a step is no more than reading
/// further.
class Run {
public:
    explicit Run(const AddiKey& key) {
        std::ranges::copy(key.buffer, words.begin());
        carries.fill(0);
        carries[newest / 64] = std::uint64_t{key.carry} << newest % 64;
    }

    /// Makes the four words that follow the first `made`, and gives their carries as bits 0 to 3.
    template <size_t dis1, size_t dis2>
    std::uint64_t addikey_next(size_t made) {
        const size_t at = AddiKey::stateWords + made;
        const Lanes addend = Lagged<dis1>(at);
        const Lanes sum = addend + Lagged<dis2>(at);
        Store(&words[at], sum);
        return TopBits(sum < addend);
    }

    /// Keeps the carries of the 64 words that follow the first `made`.
    void KeepCarries(size_t made, std::uint64_t bits) { carries[(AddiKey::stateWords + made) / 64] = bits; }

    /// The carries of the newest word after `steps` steps and of those that follow it, from bit 0 on; at least 57.
    std::uint64_t CarriesAfter(size_t steps) const {
        const size_t at = newest + steps;
        std::uint64_t bits;
        std::memcpy(&bits, reinterpret_cast<const std::uint8_t*>(carries.data()) + at / 8, sizeof bits);
        return bits >> at % 8;
    }

    /// The newest word after `steps` steps, followed by those that come after it.
    const Word* WordsAfter(size_t steps) const { return &words[newest + steps]; }

    void Save(size_t steps, AddiKey& key) const {
        std::copy_n(&words[steps], AddiKey::stateWords, key.buffer.begin());
        key.carry = CarriesAfter(steps) & 1;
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
    std::array<std::uint64_t, (AddiKey::stateWords + blockWords) / 64 + 1> carries;
};

using Runs = std::array<Run, 3>;

/// Makes the words and carries of a whole block, the three generators side by side.
void MakeBlock(Runs& runs) {
    for (size_t made = 0; made < blockWords; made += 64) {
        std::uint64_t carries[3] = {};
        for (size_t lane = 0; lane < 64; lane += laneCount) {
            carries[0] |= runs[0].addikey_next<lags[0][0], lags[0][1]>(made + lane) << lane;
            carries[1] |= runs[1].addikey_next<lags[1][0], lags[1][1]>(made + lane) << lane;
            carries[2] |= runs[2].addikey_next<lags[2][0], lags[2][1]>(made + lane) << lane;
        }
        for (size_t g = 0; g < 3; ++g) runs[g].KeepCarries(made, carries[g]);
    }
}

/// The carries that three steps meet decide all of those steps at once. Stepping one word at a time waits on each
/// carry in turn, and that wait, not the work, sets the speed.
constexpr size_t strideSteps = 3;

/// How one stride goes: how far each generator stands after each of its steps from where the stride began.
struct alignas(16) Stride {
    std::uint8_t ahead[strideSteps][3];
};

/// The strides for all next three carries of the generators, those of generator g at bits 3g to 3g + 2 of the index.
constexpr auto MakeStrides() {
    std::array<Stride, 1 << 3 * strideSteps> strides{};
    for (size_t carries = 0; carries < strides.size(); ++carries) {
        size_t ahead[3] = {};
        for (size_t step = 0; step < strideSteps; ++step) {
            unsigned carry[3];
            for (size_t g = 0; g < 3; ++g) carry[g] = carries >> (strideSteps * g + ahead[g]) & 1;
            const unsigned majority = carry[0] + carry[1] + carry[2] >= 2;
            for (size_t g = 0; g < 3; ++g) {
                ahead[g] += carry[g] == majority;
                strides[carries].ahead[step][g] = static_cast<std::uint8_t>(ahead[g]);
            }
        }
    }
    return strides;
}

constexpr auto strides = MakeStrides();

/// Where each generator of a block stands, with its next carries at hand in a register.
class Stepper {
public:
    /// Strides that can be taken between two calls of `Reload`.
    static constexpr size_t stretch = 15;

    explicit Stepper(const Runs& runs)
        : runs(runs), at{runs[0].WordsAfter(0), runs[1].WordsAfter(0), runs[2].WordsAfter(0)} {}

    void Reload() {
#pragma GCC unroll 3
        for (size_t g = 0; g < 3; ++g) carries[g] = runs[g].CarriesAfter(Steps(g)) << carryShift[g];
    }

    /// Takes the next `steps` steps, `strideSteps` at most, and writes their keystream to `to`.
    void Step(std::uint8_t* to, size_t steps = strideSteps) {
        constexpr std::uint64_t next = (1 << strideSteps) - 1;
        const size_t offset = (carries[0] & next << carryShift[0]) | (carries[1] & next << carryShift[1]) |
                              (carries[2] & next << carryShift[2]);
        const Stride& stride = strides[offset / sizeof(Stride)];
#pragma GCC unroll 3
        for (size_t step = 0; step < steps; ++step) {
            const auto& ahead = stride.ahead[step];
            const Word word = at[0][ahead[0]] ^ at[1][ahead[1]] ^ at[2][ahead[2]];
            std::memcpy(to + step * sizeof word, &word, sizeof word);
        }
#pragma GCC unroll 3
        for (size_t g = 0; g < 3; ++g) {
            at[g] += stride.ahead[steps - 1][g];
            carries[g] >>= stride.ahead[steps - 1][g];
        }
    }

    size_t Steps(size_t g) const { return static_cast<size_t>(at[g] - runs[g].WordsAfter(0)); }

private:
    /// Each generator's carries lie shifted by their place in a stride's index, and by 4 more, which makes that index
    /// the offset of its stride in bytes: working it out is all that one stride waits for from the last.
    static constexpr int carryShift[3] = {4, 4 + strideSteps, 4 + 2 * strideSteps};
    static_assert(sizeof(Stride) == 1 << carryShift[0] && stretch * strideSteps <= 57 - carryShift[2]);

    const Runs& runs;
    const Word* at[3];
    std::uint64_t carries[3] = {};
};

void ctx_generate(Pike::Ctx& ctx) {
    for (size_t g = 0; g < 3; ++g) assert(ctx.addikey[g].dis1 == lags[g][0] && ctx.addikey[g].dis2 == lags[g][1]);
    Runs runs{Run(ctx.addikey[0]), Run(ctx.addikey[1]), Run(ctx.addikey[2])};
    MakeBlock(runs);

    Stepper stepper(runs);
    for (size_t word = 0; word < blockWords;) {
        stepper.Reload();
        const size_t words = std::min(Stepper::stretch * strideSteps, blockWords - word);
        for (const size_t end = word + words - words % strideSteps; word < end; word += strideSteps)
            stepper.Step(&ctx.buffer[word * sizeof(Word)]);
        if (const size_t rest = words % strideSteps) {
            stepper.Step(&ctx.buffer[word * sizeof(Word)], rest);
            word += rest;
        }
    }
    for (size_t g = 0; g < 3; ++g) runs[g].Save(stepper.Steps(g), ctx.addikey[g]);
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
