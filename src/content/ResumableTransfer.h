#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/HttpStream.h"

namespace vorpel {

enum class DownLoadStatus { None, DownLoading, Retry, Finish, Error };

/// Brings one URL into one file on a worker thread, by way of a temporary file that always holds a true beginning of
/// the resource. The target therefore is either absent or whole, wherever the transfer or the process ends.
///
/// All functions are for the owner's thread; the worker shares only the three atomics with it.
class ResumableTransfer {
public:
    static constexpr std::int64_t unknownSize = -1;

    /// Asks the host for `totalSize` and the temporary file for `curSize`. It blocks, and throws with both unchanged.
    void Measure(const std::string& url, const Path& target);

    /// Moves the temporary file to the target if it is whole and no worker is writing it.
    bool Promote(const Path& target);

    /// Starts the worker, unless one is at work. It ends by setting `status` to `Finish` or `Error`, with the
    /// temporary file closed. Without a `totalSize` it could never finish, so it fails at once and writes nothing.
    void Start(std::string url, Path target, HttpStream::Floor floor);

    /// The worker leaves whatever it waits for at once, and ends with `Error`.
    void RequestStop() { worker.request_stop(); }
    void Stop() { worker = {}; }

    std::atomic<DownLoadStatus> status = DownLoadStatus::None;
    std::atomic<std::int64_t> totalSize = unknownSize;
    std::atomic<std::int64_t> curSize = 0;

private:
    class Attempt;

    bool IsWorking() const;

    /// Last, so that it is stopped and joined before anything that it uses goes.
    std::jthread worker;
};

} // namespace vorpel
