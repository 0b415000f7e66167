#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorpel {

/// The turn of one test, among all that run on this machine, to use the script console's fixed port.
class ConsolePort {
public:
    ConsolePort() { flock(descriptor, LOCK_EX); }
    ConsolePort(const ConsolePort&) = delete;
    ~ConsolePort() { close(descriptor); }

private:
    int descriptor = open("/tmp/vorpel-console-port.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
};

} // namespace vorpel
