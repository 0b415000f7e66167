/*
 * Turns the state of one resumable transfer into script callbacks. `Init` clears what an earlier
 * download left and measures the file, `BeginLoad` starts the transfer, and `Update` reads its
 * status each frame to retry, report success or report progress. `transfer.status` is what links
 * these steps, and `retryTime` holds a retry that is waiting for its moment.
 */
#include "content/HTTPBreakPointLoader.h"

#include "engine/device/Input.h"

namespace vorpel {

void HTTPBreakPointLoader::Describe(Class<HTTPBreakPointLoader, Behaviour>& c) {
    using Self = HTTPBreakPointLoader;
    c.Doc(
        "Downloads `url` to the file `to`, going on where an earlier try stopped; set both, `Init`, and `BeginLoad` "
        "unless done.");
    c.Field<&Self::url>("url", Authored | Scripted).Doc("The address to download, over http or https.");
    c.Field<&Self::to>("to", Authored | Scripted)
        .Doc("The file it ends up in; a temporary file beside it holds what has come so far.");
    c.Field<&Self::progress>("progress", Writable)
        .Doc("Called each frame of the download with the share that has come, 0 to 1.");
    c.Field<&Self::suc>("suc", Writable).Doc("Called with nothing, from the frame update, once the file is complete.");
    c.Field<&Self::err>("err", Writable)
        .Doc("Called with nothing, from the frame update, once the fifth retry has failed too.");
    c.Field<&Self::retryEvent>("retryEvent", Writable)
        .Doc(
            "Called with the retry's number from 1 and the most there may be, 5, as a failed try is tried again a "
            "second later.");
    c.Field<&Self::minSpeed>("minSpeed", Authored | Scripted)
        .Doc("Bytes a second that a try must bring over `speedWindow`, else it is retried; 1024, and 0 for any speed.");
    c.Field<&Self::speedWindow>("speedWindow", Authored | Scripted)
        .Doc("The milliseconds over which `minSpeed` is judged; 15000, and 0 for any speed.");
    // Both sizes live in the transfer and not in this component, so scripts reach them through a
    // getter and a setter.
    c.Property(
         "totalSize", [](Self& self) { return self.transfer.totalSize.load(); },
         [](Self& self, std::int64_t size) { self.transfer.totalSize = size; })
        .Doc("The file's full size in bytes, as `Init` asked the host; 0 until known.");
    c.Property(
         "curSize", [](Self& self) { return self.transfer.curSize.load(); },
         [](Self& self, std::int64_t size) { self.transfer.curSize = size; })
        .Doc("How many bytes of the file have come so far, earlier tries included.");
    c.Method<&Self::Init>("Init").Doc(
        "Stops any transfer and asks the host for the size, blocking until it answers; a failure is logged.");
    c.Method<&Self::CheckFinish>("CheckFinish")
        .Doc("True when `to` exists, once a complete temporary file has been moved there if need be.");
    c.Method<&Self::BeginLoad>("BeginLoad")
        .Doc("Starts the transfer, or resumes it where it stopped; it does nothing while one is running.");
    c.Method<&Self::OnDisable>("OnDisable")
        .Doc("Stops the transfer, as disabling the component does; enabling it tries again.");
    c.Method<&Self::Update>("Update").Doc(
        "Does a frame's work, as the frame update does: retries, reports progress or success.");
}
VORPEL_REGISTER(HTTPBreakPointLoader);

// The transfer is stopped before the status is cleared, so that an outcome it leaves behind is
// cleared too. Nothing else resets `retryCount`: a `BeginLoad` without `Init` goes on with the
// retries that are left.
void HTTPBreakPointLoader::Init() {
    transfer.Stop();
    transfer.status = DownLoadStatus::None;
    retryCount = 0;
    retryTime.reset();
    try {
        transfer.Measure(url, to);
    } catch (const Error& failure) {
        Log::Error("{} | {}", failure.what(), url);
    }
}

// A file that stands at `to` is enough, and its size is not compared. Only without one is the
// temporary file considered.
bool HTTPBreakPointLoader::CheckFinish() {
    return Files::IsFile(to) || transfer.Promote(to);
}

void HTTPBreakPointLoader::BeginLoad() {
    // A start by a script takes the place of a retry that is still waiting, which would otherwise
    // come due later.
    retryTime.reset();
    // Negative settings become 0, which means no floor. Cast as it is, -1 would ask for an
    // enormous speed that no transfer reaches.
    const auto floor = HttpStream::Floor{static_cast<std::uint64_t>(std::max(minSpeed, 0)),
                                         std::chrono::milliseconds(std::max(speedWindow, 0))};
    transfer.Start(url, to, floor);
}

void HTTPBreakPointLoader::Update() {
    if (retryTime && HasCome(*retryTime, Time::Exact())) BeginLoad();
    if (Input::GetKeyDown(Key::F12)) transfer.RequestStop();

    if (transfer.status == DownLoadStatus::Error) RetryOrGiveUp();
    // The status is read anew at each step, because a callback just before may have changed it.
    if (transfer.status == DownLoadStatus::Finish) {
        transfer.status = DownLoadStatus::None;
        suc();
    }
    // `suc` or another callback may have destroyed the component, hence `IsAlive`. Progress is
    // also reported while a retry waits, as the status then says `DownLoading`.
    if (transfer.status == DownLoadStatus::DownLoading && IsAlive()) progress(Fraction());
}

// The status changes before a callback runs, which may start the next download.
void HTTPBreakPointLoader::RetryOrGiveUp() {
    constexpr double retryDelay = 1;
    transfer.Stop();
    // Failures one to five call `retryEvent` with 1 to 5, and the sixth calls `err`.
    if (retryCount < maxRetries) {
        // Keeps the next frame from taking the same failure for a new one while the retry waits.
        transfer.status = DownLoadStatus::DownLoading;
        retryTime = Time::Exact() + retryDelay;
        retryEvent(++retryCount, maxRetries);
    } else {
        transfer.status = DownLoadStatus::None;
        err();
    }
}

// Divides as double, so 512 of 2048 bytes give 0.25, where whole numbers would give 0. An unknown
// size gives 0.
float HTTPBreakPointLoader::Fraction() const {
    const auto total = static_cast<double>(transfer.totalSize);
    return total > 0 ? static_cast<float>(static_cast<double>(transfer.curSize) / total) : 0;
}

} // namespace vorpel
