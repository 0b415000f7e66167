#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vorpel {

/// The bound that a ratio should keep.
struct Target {
    double ratio;
    bool isUpperBound;
};

constexpr Target AtMost(double ratio) {
    return {ratio, true};
}

constexpr Target AtLeast(double ratio) {
    return {ratio, false};
}

/// Adds a row to the table. `ratio` sets what was measured against its yardstick from the same run.
void Report(const std::string& measured, const std::string& yardstick, double ratio, Target target);

/// The seconds that the fastest of several runs took: the one least disturbed by the rest of the machine.
double BestSeconds(const std::function<void()>& work, int runs = 7);

/// The same for several works, which take turns run by run, so that a slow spell of the machine falls on all alike.
/// `before`, untimed, goes before each run.
std::vector<double> BestSecondsInTurn(std::span<const std::function<void()>> works, int runs = 7,
                                      const std::function<void()>& before = {});

bool AddBenchmark(const char* name, void (*run)());

} // namespace vorpel

#define VORPEL_BENCHMARK(name)                                    \
    static void name();                                           \
    const bool name##Added = ::vorpel::AddBenchmark(#name, name); \
    static void name()
