#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

// The table runs each benchmark of code twice: first under callgrind, as this program started again with the options
// `--count RESULTS NAME`, where each row writes the ratio of instructions to the file RESULTS; then natively, where
// each row is timed and printed beside its count.

namespace vorpel {
namespace {

struct Benchmark {
    void (*run)();
    Measure measure;
};

std::map<std::string, Benchmark>& Benchmarks() {
    static std::map<std::string, Benchmark> benchmarks;
    return benchmarks;
}

/// Set in the run under callgrind: where its rows go, and the dumps made so far.
struct Count {
    std::ofstream results;
    std::string dumpFile;
    int dumps = 0;
};

std::optional<Count>& Counting() {
    static std::optional<Count> counting;
    return counting;
}

/// The instruction ratios of the rows still to print, from the run under callgrind, or none if it was not counted.
std::optional<std::deque<double>>& CountedRatios() {
    static std::optional<std::deque<double>> ratios;
    return ratios;
}

void PrintRow(std::string_view measured, std::string_view yardstick, std::string_view ratio, std::string_view counted,
              std::string_view target, std::string_view verdict) {
    fmt::print("{:<52} {:<42} {:>7} {:>7} {:>8}  {}\n", measured, yardstick, ratio, counted, target, verdict);
    std::fflush(stdout);
}

bool Meets(double ratio, Target target) {
    return target.isUpperBound ? ratio <= target.ratio : ratio >= target.ratio;
}

std::string TargetText(Target target) {
    return fmt::format("{} {:.2f}", target.isUpperBound ? "<=" : ">=", target.ratio);
}

/// The instructions of the last dump, which callgrind numbers from 1.
double InstructionsOfLastDump(Count& count) {
    const std::string file = fmt::format("{}.{}", count.dumpFile, ++count.dumps);
    std::ifstream dump(file);
    for (std::string line; std::getline(dump, line);) {
        constexpr std::string_view totals = "totals: ";
        if (line.starts_with(totals)) {
            std::remove(file.c_str());
            return std::stod(line.substr(totals.size()));
        }
    }
    throw std::runtime_error("callgrind has written no totals to " + file);
}

double Instructions(Count& count, const std::function<void()>& work) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
    CALLGRIND_STOP_INSTRUMENTATION;
    return InstructionsOfLastDump(count);
}

/// Runs the benchmark again under callgrind, and gives the instruction ratios of its rows.
std::optional<std::deque<double>> CountRows(const std::string& name) {
    const TempFolder folder;
    const std::string results = (folder / "ratios").native();
    ChildProcess counted({"valgrind", "--tool=callgrind", "--instr-atstart=no", "--collect-atstart=no",
                          "--dump-line=no", "--callgrind-out-file=" + (folder / "dump").native(),
                          std::filesystem::read_symlink("/proc/self/exe").native(), "--count", results, name},
                         folder / "callgrind.log");
    if (counted.Wait() != 0) {
        fmt::print(stderr, "{} could not be counted:\n{}\n", name, counted.Log());
        return std::nullopt;
    }
    std::deque<double> ratios;
    std::ifstream read(results);
    for (double ratio = 0; read >> ratio;) ratios.push_back(ratio);
    return ratios;
}

} // namespace

void Report(const std::string& measured, const std::string& yardstick, double ratio, Target target) {
    if (auto& counting = Counting()) {
        counting->results << fmt::format("{}\n", ratio) << std::flush;
        return;
    }
    auto& counted = CountedRatios();
    if (!counted || counted->empty()) {
        return PrintRow(measured, yardstick, fmt::format("{:.2f}", ratio), "-", TargetText(target),
                        Meets(ratio, target) ? "met" : "MISSED");
    }
    const double instructions = counted->front();
    counted->pop_front();
    PrintRow(measured, yardstick, fmt::format("{:.2f}", ratio), fmt::format("{:.2f}", instructions), TargetText(target),
             Meets(instructions, target) ? "met" : "MISSED");
}

void ReportFigure(const std::string& measured, const std::string& yardstick, double figure, Target target) {
    if (Counting()) return;
    PrintRow(measured, yardstick, fmt::format("{:.2f}", figure), "", TargetText(target),
             Meets(figure, target) ? "met" : "MISSED");
}

double BestCost(const std::function<void()>& work, int runs) {
    return BestCostsInTurn({&work, 1}, runs).front();
}

std::vector<double> BestCostsInTurn(std::span<const std::function<void()>> works, int runs,
                                    const std::function<void()>& before) {
    // The first run may fill caches and pools that the others find full.
    constexpr int countedRuns = 2;
    auto& counting = Counting();
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int run = 0; run < (counting ? countedRuns : runs); ++run) {
        for (size_t i = 0; i < works.size(); ++i) {
            if (before) before();
            if (counting) {
                best[i] = std::min(best[i], Instructions(*counting, works[i]));
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            works[i]();
            best[i] =
                std::min(best[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    return best;
}

bool AddBenchmark(const char* name, void (*run)(), Measure measure) {
    return Benchmarks().emplace(name, Benchmark{run, measure}).second;
}

} // namespace vorpel

int main(int argc, char** argv) {
    using namespace vorpel;
    if (argc == 4 && std::string_view(argv[1]) == "--count") {
        if (!RUNNING_ON_VALGRIND) return 2;
        Counting().emplace();
        Counting()->results.open(argv[2]);
        Counting()->dumpFile = (std::filesystem::path(argv[2]).parent_path() / "dump").native();
        Benchmarks().at(argv[3]).run();
        return 0;
    }
    PrintRow("benchmark", "yardstick", "ratio", "instr", "target", "");
    for (const auto& [name, benchmark] : Benchmarks()) {
        const auto isNamed = [&](const char* part) { return name.find(part) != std::string::npos; };
        if (argc > 1 && std::none_of(argv + 1, argv + argc, isNamed)) continue;
        CountedRatios() = benchmark.measure == Measure::CodeAndTime ? CountRows(name) : std::nullopt;
        benchmark.run();
    }
}
