#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// A row of the table that measures code gives two ratios of the same works against their yardstick: one of the
// seconds that they take, and one of the instructions that they run, which callgrind counts in a second run of the
// same benchmark. Timings on a busy machine swing by half; the count says the same thing twice, so it decides whether
// the target is met. A row where time is the point, such as a download, is timed alone.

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

/// Adds a row to the table. `ratio` sets costs from `BestCost` or `BestCostsInTurn` against those of its yardstick.
void Report(const std::string& measured, const std::string& yardstick, double ratio, Target target);

/// Adds a row for a figure that is no cost, such as memory or a number of allocations, which the count leaves alone.
void ReportFigure(const std::string& measured, const std::string& yardstick, double figure, Target target);

/// The cost of the cheapest of several runs, the one least disturbed by the rest of the machine: its seconds, or under
/// the count its instructions.
double BestCost(const std::function<void()>& work, int runs = 7);

/// The same for several works, which take turns run by run, so that a slow spell of the machine falls on all alike.
/// `before`, unmeasured, goes before each run. The count takes two runs whatever `runs` says.
std::vector<double> BestCostsInTurn(std::span<const std::function<void()>> works, int runs = 7,
                                    const std::function<void()>& before = {});

/// Whether the benchmark's rows measure code, and so are counted as well as timed.
enum class Measure { CodeAndTime, TimeAlone };

bool AddBenchmark(const char* name, void (*run)(), Measure measure);

} // namespace vorpel

#define VORPEL_ADD_BENCHMARK(name, measure)                                \
    static void name();                                                    \
    const bool name##Added = ::vorpel::AddBenchmark(#name, name, measure); \
    static void name()

/// A benchmark of code, timed and counted.
#define VORPEL_BENCHMARK(name) VORPEL_ADD_BENCHMARK(name, ::vorpel::Measure::CodeAndTime)

/// A benchmark where the time is the point, or where the work runs in other processes, which the count would miss.
#define VORPEL_TIMED_BENCHMARK(name) VORPEL_ADD_BENCHMARK(name, ::vorpel::Measure::TimeAlone)
