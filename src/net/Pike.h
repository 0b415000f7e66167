#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorpel {

/// The stream cipher of the server link: three additive generators, of which those whose carries agree take a step.
/// The server shares every bit of it (docs/protocol.md). It hides traffic from a casual look and does no more.
class Pike {
public:
    static constexpr size_t blockBytes = 4096;

    /// One generator: each word is the sum of the two that lie `dis1` and `dis2` places before it.
    struct AddiKey {
        static constexpr size_t stateWords = 64;

        size_t dis1 = 0;
        size_t dis2 = 0;
        std::uint32_t carry = 0;                        ///< 1 when the last addition overflowed.
        std::array<std::uint32_t, stateWords> buffer{}; ///< Oldest first.
    };

    /// One direction of a link, for one thread at a time.
    struct Ctx {
        size_t index = blockBytes; ///< The next unused byte of `buffer`.
        std::array<AddiKey, 3> addikey;
        std::array<std::uint8_t, blockBytes> buffer{};
    };

    explicit Pike(std::uint32_t seedMask) : GENIUS_NUMBER(seedMask) {}

    /// Starts the keystream of the seed `sd` from its beginning.
    void ctx_init(std::uint32_t sd, Ctx& ctx) const;

    /// Enciphers or deciphers in place, going on where the last call stopped.
    static void ctx_encode(Ctx& ctx, std::span<std::uint8_t> buffer);

private:
    std::uint32_t GENIUS_NUMBER;
};

} // namespace vorpel
