/*
 * Downloads a resource on a worker thread into a temporary file and moves it to the target once
 * its size is right. Measure has to come before Start, because the worker needs `totalSize` to
 * tell when the file is whole. An Attempt goes on from the bytes an earlier run left, or starts
 * over if the host refuses that. Promote covers the case where those bytes are already complete
 * and no download is needed.
 */
#include "content/ResumableTransfer.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/HttpStream.h"

namespace vorpel {
namespace {

constexpr std::chrono::milliseconds responseTimeout{5000};
constexpr std::chrono::milliseconds readTimeout{2000};
constexpr size_t chunkSize = 16384;
constexpr int rangeNotSatisfiable = 416;

// The suffix is added to the whole name, so "data.ab" becomes "data.ab.tmp" in the same folder.
Path TemporaryOf(Path target) {
    return target += ".tmp";
}

} // namespace

/// What one worker does, with the temporary file open.
class ResumableTransfer::Attempt {
public:
    Attempt(ResumableTransfer& transfer, std::string url, const Path& temporary, HttpStream::Floor floor,
            std::stop_token stop)
        : transfer(transfer),
          url(std::move(url)),
          file(temporary, File::Mode::Append),
          floor(floor),
          stop(std::move(stop)) {}

    /// Gives whether the file is whole.
    bool Run() {
        SetHeld(file.Size());
        // More bytes than the resource has cannot be a beginning of it.
        if (Exceeds(held)) StartOver();
        // Fetch gives false only after emptying the file, so the second call asks from 0. With
        // nothing held it cannot give false again, and two requests are the limit.
        if (!IsWhole() && !Fetch()) Fetch();
        return IsWhole();
    }

private:
    /// Gives false where the host would not go on from the bytes held, which have then been dropped.
    bool Fetch() {
        HttpStream stream(url, {held, responseTimeout, readTimeout, stop, floor});
        if (held > 0 && (stream.Status() == rangeNotSatisfiable || stream.Offset() != held)) {
            // An error page says nothing about the bytes held.
            if (stream.Status() != rangeNotSatisfiable) stream.ExpectContent();
            StartOver();
            // A host that ignores the range sends the resource from offset 0. The file has just
            // been emptied, so this same answer can be used without a second request.
            if (stream.Status() == rangeNotSatisfiable || stream.Offset() != 0) return false;
        }
        stream.ExpectContent();
        if (stream.Offset() != held) throw Error("the host answers from another offset than {}", held);
        ExpectSize(stream.ResourceSize());
        Append(stream);
        return true;
    }

    /// A resource of another size is another resource, and must not be joined to this one or cut to fit.
    void ExpectSize(std::optional<std::uint64_t> size) {
        const std::int64_t expected = transfer.totalSize;
        // A size unknown on either side cannot contradict the other and passes.
        if (!size || expected < 0 || std::cmp_equal(*size, expected)) return;
        // Emptied before the throw, so that a later attempt does not go on from bytes of the wrong
        // resource.
        StartOver();
        throw Error("the host has {} bytes where {} are expected", *size, expected);
    }

    // Ends without an error at a stop request or at the end of the stream. The file may then be
    // short, which Run finds by its size.
    void Append(HttpStream& stream) {
        while (!stop.stop_requested()) {
            const ByteView chunk = stream.Read(chunkSize);
            if (chunk.empty()) return;
            // Checked before writing. With 100 bytes expected, 90 held and a chunk of 20,
            // ExpectSize gets 110, empties the file and throws.
            if (Exceeds(held + chunk.size())) ExpectSize(held + chunk.size());
            file.Write(chunk);
            SetHeld(held + chunk.size());
        }
    }

    void StartOver() {
        file.Clear();
        SetHeld(0);
    }

    // Keeps the offset for the worker and the progress that the owner reads in step.
    void SetHeld(std::uint64_t size) {
        held = size;
        transfer.curSize = static_cast<std::int64_t>(size);
    }

    bool Exceeds(std::uint64_t size) const {
        const std::int64_t total = transfer.totalSize;
        return total >= 0 && std::cmp_greater(size, total);
    }

    // Asks the file, not the counter. An unknown total of -1 equals no size, since cmp_equal does
    // not convert the sign away.
    bool IsWhole() const { return std::cmp_equal(file.Size(), transfer.totalSize.load()); }

    ResumableTransfer& transfer;
    std::string url;
    File file;
    HttpStream::Floor floor;
    std::stop_token stop;
    std::uint64_t held = 0;
};

void ResumableTransfer::Measure(const std::string& url, const Path& target) {
    const HttpStream stream(url, {0, responseTimeout, readTimeout});
    stream.ExpectContent();
    const auto size = stream.ResourceSize();
    const Path temporary = TemporaryOf(target);
    // An empty optional compares less than a value. A missing file therefore does not get here,
    // and without the test of `size` an unknown size would delete a usable file.
    if (size && Files::Size(temporary) > size) Files::Remove(temporary);

    totalSize = size ? static_cast<std::int64_t>(*size) : unknownSize;
    curSize = static_cast<std::int64_t>(Files::Size(temporary).value_or(0));
}

bool ResumableTransfer::Promote(const Path& target) {
    if (IsWorking() || totalSize != curSize) return false;
    // Joins a worker that has ended or been told to stop but may still be running, so that the
    // size read next is final.
    Stop();
    const auto size = Files::Size(TemporaryOf(target));
    if (!size || std::cmp_not_equal(*size, totalSize.load())) return false;
    Files::Move(TemporaryOf(target), target);
    return true;
}

void ResumableTransfer::Start(std::string url, Path target, HttpStream::Floor floor) {
    if (IsWorking()) return;
    // The previous worker is joined first, so two of them cannot write to one temporary file.
    Stop();
    // Set before the thread exists; afterwards it could overwrite the outcome of a quick worker.
    status = DownLoadStatus::DownLoading;
    worker = std::jthread([this, url = std::move(url), target = std::move(target), floor](const std::stop_token& stop) {
        auto outcome = DownLoadStatus::Error;
        try {
            if (totalSize < 0) throw Error("the size of {} is not known", url);
            Files::MakeFolder(target.parent_path());
            // The Attempt is a temporary that ends with this condition, which closes its file
            // before the move.
            if (Attempt(*this, url, TemporaryOf(target), floor, stop).Run()) {
                Files::Move(TemporaryOf(target), target);
                outcome = DownLoadStatus::Finish;
            }
        } catch (const std::exception& failure) {
            if (!stop.stop_requested()) Log::Error("下载出错：{}", failure.what());
        }
        // Comes last, so an owner who sees `Finish` finds the target in place.
        status = outcome;
    });
}

bool ResumableTransfer::IsWorking() const {
    // A worker that has been told to stop no longer counts, so Start can join and replace it.
    return status == DownLoadStatus::DownLoading && worker.joinable() && !worker.get_stop_token().stop_requested();
}

} // namespace vorpel
