#include "core/math/MyRandom.h"

namespace vorpel {

void MyRandom::Describe(Class<MyRandom, Behaviour>& c) {
    c.Method<&MyRandom::linit_random>("linit_random");
}
VORPEL_REGISTER(MyRandom);

std::vector<std::int64_t> MyRandom::linit_random(std::int64_t seed, int count) {
    constexpr std::uint64_t multiplier = 1103515245;
    constexpr std::uint64_t increment = 12345;
    constexpr std::int64_t modulus = 65536;
    if (count < 0 || count > maxCount) throw Error("the count must lie between 0 and {}", maxCount);

    std::vector<std::int64_t> numbers(count);
    for (std::int64_t& number : numbers) {
        seed = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * multiplier + increment) % modulus;
        number = seed;
    }
    return numbers;
}

} // namespace vorpel
