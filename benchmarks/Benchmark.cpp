#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

#include <fmt/format.h>

namespace vorpel {
namespace {

std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

void PrintRow(std::string_view measured, std::string_view yardstick, std::string_view ratio, std::string_view target,
              std::string_view verdict) {
    fmt::print("{:<52} {:<42} {:>7} {:>8}  {}\n", measured, yardstick, ratio, target, verdict);
    std::fflush(stdout);
}

} // namespace

void Report(const std::string& measured, const std::string& yardstick, double ratio, Target target) {
    const bool met = target.isUpperBound ? ratio <= target.ratio : ratio >= target.ratio;
    PrintRow(measured, yardstick, fmt::format("{:.2f}", ratio),
             fmt::format("{} {:.2f}", target.isUpperBound ? "<=" : ">=", target.ratio), met ? "met" : "MISSED");
}

double BestSeconds(const std::function<void()>& work, int runs) {
    return BestSecondsInTurn({&work, 1}, runs).front();
}

std::vector<double> BestSecondsInTurn(std::span<const std::function<void()>> works, int runs,
                                      const std::function<void()>& before) {
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < works.size(); ++i) {
            if (before) before();
            const auto start = std::chrono::steady_clock::now();
            works[i]();
            best[i] =
                std::min(best[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    return best;
}

bool AddBenchmark(const char* name, void (*run)()) {
    return Benchmarks().emplace(name, run).second;
}

} // namespace vorpel

int main(int argc, char** argv) {
    vorpel::PrintRow("benchmark", "yardstick", "ratio", "target", "");
    for (const auto& benchmark : vorpel::Benchmarks()) {
        const auto isNamed = [&](const char* part) { return benchmark.first.find(part) != std::string::npos; };
        if (argc == 1 || std::any_of(argv + 1, argv + argc, isNamed)) benchmark.second();
    }
}
