/*
 * Gathers log lines under a lock and turns what is left of them into test failures at the end.
 * Tests remove the lines they expect, by text or by level. Broken contracts go another way: they
 * fail at once, unless a count shared by the whole process still allows for them.
 */
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace vorpel {
namespace {

int expectedBreaks = 0;

void FailUnlessExpected(const BrokenContract& broken) {
    if (expectedBreaks > 0) {
        --expectedBreaks;
    } else {
        ADD_FAILURE() << broken.what();
    }
}

} // namespace

LogWatch::LogWatch()
    : listener([this](LogLevel level, std::string_view message) {
          // Exceptions are filed as errors, so that one expectation covers both.
          const std::scoped_lock lock(mutex);
          lines.emplace_back(level == LogLevel::Exception ? LogLevel::Error : level, message);
      }),
      earlierWatcher(WatchContracts(FailUnlessExpected)) {}

LogWatch::~LogWatch() {
    WatchContracts(earlierWatcher);
    // The count goes back to 0 even on failure, or the next test would excuse a break.
    EXPECT_EQ(std::exchange(expectedBreaks, 0), 0) << "broken contracts that were expected and did not come";
    for (const std::string& line : Take(LogLevel::Warn)) ADD_FAILURE() << "Unexpected warning: " << line;
    for (const std::string& line : Take(LogLevel::Error)) ADD_FAILURE() << "Unexpected error: " << line;
}

std::vector<std::string> LogWatch::Take(LogLevel level) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> taken;
    std::erase_if(lines, [&](const auto& line) {
        if (line.first == level) taken.push_back(line.second);
        return line.first == level;
    });
    return taken;
}

void LogWatch::ExpectBrokenContracts(int count) {
    expectedBreaks += count;
}

void LogWatch::Expect(LogLevel level, std::string_view text, int count) {
    const std::scoped_lock lock(mutex);
    // Matches go even when their number is wrong, so the destructor does not report them again.
    const auto found = std::erase_if(
        lines, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; });
    EXPECT_EQ(found, static_cast<size_t>(count)) << "lines that hold: " << text;
}

} // namespace vorpel
