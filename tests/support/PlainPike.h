#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Bytes.h"

namespace vorpel {

/// The link's cipher word for word as docs/protocol.md has it, sharing nothing with the fast one.
class PlainPike {
public:
    PlainPike(std::uint32_t seed, std::uint32_t mask);

    Bytes Apply(Bytes data);

private:
    struct Generator {
        Generator(std::uint32_t seed, unsigned longLag, unsigned shortLag);
        void Step();

        unsigned longLag, shortLag;
        unsigned index = 63;
        bool carry = false;
        std::array<std::uint32_t, 64> words;
    };

    std::vector<Generator> generators;
    std::uint32_t word = 0;
    unsigned position = 0;
};

} // namespace vorpel
