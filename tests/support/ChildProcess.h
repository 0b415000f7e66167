#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorpel {

/// Another program, running in the folder of its log file. One that has not been waited for is ended with this object.
class ChildProcess {
public:
    /// The `vorpel` of this build.
    static std::string Vorpel();

    /// Its standard error goes to `logFile`. Throws when it cannot be started.
    ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& logFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Gives its exit status; negative for the signal that ended it.
    int Wait();

    std::string Log() const;

    /// Waits until a whole line of its log matches the regular expression, and gives that line. Throws after a minute.
    std::string AwaitLine(const std::string& pattern) const;

private:
    std::filesystem::path logFile;
    int id = 0;
};

} // namespace vorpel
