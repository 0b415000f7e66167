#include "core/math/MyRandom.h"

namespace vorpel {

void MyRandom::Describe(Class<MyRandom, Behaviour>& c) {
    c.Doc("A seeded sequence of whole numbers that comes out the same on every device and in every run.");
    c.Method<&MyRandom::linit_random>("linit_random")
        .Doc("seed, count",
             "`count` numbers (0 to 4194304), each the last times 1103515245 plus 12345, remainder by "
             "65536, from `seed`; below 0 if that wrapped negative.");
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
