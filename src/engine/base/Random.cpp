/*
 * Uniform draws from a Mersenne Twister per thread, seeded by the random device at that thread's
 * first draw, so no lock is needed.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vorpel {
namespace {

std::mt19937& Generator() {
    thread_local std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

float Random::Between(float a, float b) {
    // The quotient runs from 0 to 1 inclusive, so both ends can come up.
    return std::lerp(a, b, static_cast<float>(Generator()() / static_cast<double>(std::mt19937::max())));
}

int Random::Between(int a, int b) {
    return std::uniform_int_distribution(std::min(a, b), std::max(a, b))(Generator());
}

} // namespace vorpel
