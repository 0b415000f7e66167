#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Contract.h"
#include "engine/base/Log.h"

namespace vorpel {

/// Collects the log. A warning or error line that nobody has expected by the time it goes fails the test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Fails unless exactly `count` lines of that level hold `text`. They count as expected, and are forgotten.
    void ExpectError(std::string_view text, int count = 1) { Expect(LogLevel::Error, text, count); }
    void ExpectWarning(std::string_view text, int count = 1) { Expect(LogLevel::Warn, text, count); }

    /// Any broken contract fails the test where it is broken, but for as many as the test says are coming.
    void ExpectBrokenContracts(int count = 1);

    /// The lines of that level since the last call. They count as expected.
    std::vector<std::string> Take(LogLevel level);

private:
    void Expect(LogLevel level, std::string_view text, int count);

    std::mutex mutex;
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Listener listener;
    ContractWatcher earlierWatcher;
};

} // namespace vorpel
