#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/Behaviour.h"

namespace vorpel {

/// A seeded sequence of numbers that comes out the same on every device.
class MyRandom final : public Behaviour {
public:
    static void Describe(Class<MyRandom, Behaviour>& c);

    static constexpr int maxCount = 1 << 22;

    /// Each number lies below 65536. Products wrap at 64 bits, and one that is negative gives a negative number.
    static std::vector<std::int64_t> linit_random(std::int64_t seed, int count);
};

} // namespace vorpel
