#pragma once

namespace vorpel {

/// The engine's source of uniform random numbers. Each thread draws from a generator of its own.
class Random {
public:
    /// Both ends included, in either order.
    static float Between(float a, float b);
    static int Between(int a, int b);
};

} // namespace vorpel
