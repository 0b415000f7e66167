/*
 * Drives one GET on the caller's thread, through a multi handle of its own. The constructor runs
 * the transfer until the head is there, and `Read` runs it again only when everything received has
 * been handed out. Nothing is fetched between calls, so a slow reader holds the host back instead
 * of filling memory. `Await` is the one place that waits, bounded by a deadline and woken by the
 * stop token, while `Pace` judges the speed.
 */
#include "engine/io/HttpStream.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/base/Error.h"
#include "engine/io/Curl.h"

namespace vorpel {
namespace {

constexpr int ok = 200;
constexpr int partialContent = 206;

/// Far more than one turn of the library delivers.
constexpr size_t maxUnread = 64 << 20;

/// The number that follows `mark` in a header such as "bytes 1000-2999/3000".
std::optional<std::uint64_t> NumberAfter(char mark, std::string_view header) {
    const size_t place = header.find(mark);
    std::uint64_t number = 0;
    // Parsing stops at the first character that is no digit: in the example above, a space as the
    // mark gives 1000 and a slash gives 3000. A size given as `*` yields none.
    if (place == header.npos || std::from_chars(header.begin() + place + 1, header.end(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

/// Counts what a body brings against its floor.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pace(HttpStream::Floor floor) : floor(floor) {}

    // A free pace has no window end, so `Count` returns before it would judge anything.
    bool IsFree() const { return floor.bytesPerSecond == 0 || floor.window.count() <= 0; }

    /// When the bytes of this window are next counted.
    Clock::time_point WindowEnd() const { return IsFree() ? Clock::time_point::max() : start + floor.window; }

    void Start() { start = Clock::now(); }

    /// Throws once a window has ended with too few bytes, and else begins the next one where it is over.
    void Count(size_t bytes) {
        counted += bytes;
        const auto now = Clock::now();
        if (now < WindowEnd()) return;
        // For example, 1000 bytes a second over a window of 500 ms ask for 500 bytes.
        const std::uint64_t least = floor.bytesPerSecond * floor.window.count() / 1000;
        if (counted < least) {
            throw Error("the host sent {} bytes in {} ms, fewer than {} a second", counted, floor.window.count(),
                        floor.bytesPerSecond);
        }
        // The next window begins now and not at the old one's end, so windows that passed
        // uncounted are not judged one by one.
        start = now;
        counted = 0;
    }

private:
    HttpStream::Floor floor;
    Clock::time_point start;
    std::uint64_t counted = 0;
};

} // namespace

struct HttpStream::State {
    State(std::string_view url, Options options) : options(std::move(options)), transfer(url) {}
    // The handle must leave the multi handle before either is destroyed, which happens right after
    // this body.
    ~State() { curl_multi_remove_handle(multi.get(), transfer.Handle()); }

    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        // The -1 picks the last request, so headers from redirects on the way are not found.
        return curl_easy_header(transfer.Handle(), name, 0, CURLH_HEADER, -1, &header) ? "" : header->value;
    }

    /// An empty line ends a head, but an interim response or a redirect is followed by another.
    static size_t ReadHeaderLine(char* line, size_t, size_t size, void* state) noexcept {
        auto& self = *static_cast<State*>(state);
        if (size > 0 && (*line == '\r' || *line == '\n')) {
            const int statusClass = self.transfer.Status() / 100;
            self.hasHead = statusClass != 1 && statusClass != 3;
        }
        // Any other number would make curl abort the transfer.
        return size;
    }

    /// Runs the transfer until it has ended or `arrived` holds, and gives false where the deadline comes first.
    bool Await(const auto& arrived, std::chrono::steady_clock::time_point deadline) {
        using namespace std::chrono;
        for (Advance(); !result && !arrived(); Advance()) {
            if (options.stop.stop_requested()) throw Error("the transfer was stopped");
            // Rounds up, since 0.4 ms cut down to 0 would pass for a deadline already reached.
            const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0) return false;
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left), nullptr);
        }
        return true;
    }

    /// Waits for more of the body, counting it against the floor at the end of each window that passes meanwhile.
    void AwaitBody() {
        // Set once, so that windows ending in the meantime do not prolong the silence allowed.
        const auto silentAfter = std::chrono::steady_clock::now() + options.readTimeout;
        const auto hasArrived = [this] { return !received.empty(); };
        for (;;) {
            const bool hasEnded = Await(hasArrived, std::min(silentAfter, pace.WindowEnd()));
            // Where only the window has ended, this adds 0 bytes and judges it, and the wait goes
            // on until `silentAfter`.
            pace.Count(received.size());
            if (hasEnded) return;
            if (std::chrono::steady_clock::now() >= silentAfter) ThrowSilence(options.readTimeout);
        }
    }

    [[noreturn]] static void ThrowSilence(std::chrono::milliseconds timeout) {
        throw Error("the host was silent for {} ms", timeout.count());
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) result = message->data.result;
    }

    Options options;
    Pace pace{options.floor};
    CurlMulti multi = MakeCurlMulti();
    CurlTransfer transfer;
    // Declared after `multi` and so destroyed before it; its destructor waits for a callback that
    // is running on another thread.
    std::stop_callback<std::function<void()>> wake{options.stop, [this] { curl_multi_wakeup(multi.get()); }};
    bool hasHead = false;
    std::optional<CURLcode> result;
    Bytes received;
    ByteView unread;
};

HttpStream::HttpStream(std::string_view url, Options options)
    : state(std::make_unique<State>(url, std::move(options))) {
    CurlTransfer& transfer = state->transfer;
    transfer.CollectInto(state->received, maxUnread);
    transfer.Set(CURLOPT_HEADERFUNCTION, State::ReadHeaderLine);
    transfer.Set(CURLOPT_HEADERDATA, state.get());
    // Starting at 1000 sends the range `1000-`. Starting at 0 sends none.
    if (state->options.from > 0) transfer.Set(CURLOPT_RANGE, fmt::format("{}-", state->options.from).c_str());
    curl_multi_add_handle(state->multi.get(), transfer.Handle());

    const auto timeout = state->options.responseTimeout;
    if (!state->Await([this] { return state->hasHead; }, std::chrono::steady_clock::now() + timeout)) {
        State::ThrowSilence(timeout);
    }
    // The transfer can end well without setting `hasHead`, as with a redirect that is not
    // followed; that is left for `Status` to tell.
    if (!state->hasHead && state->result != CURLE_OK) throw Error(transfer.FailureOf(*state->result));
    // Body bytes may have come in the same turn as the head, so they are kept for the first `Read`
    // and counted.
    state->unread = state->received;
    state->pace.Start();
    state->pace.Count(state->received.size());
}

HttpStream::~HttpStream() = default;

int HttpStream::Status() const {
    return state->transfer.Status();
}

void HttpStream::ExpectContent() const {
    if (Status() != ok && Status() != partialContent) throw Error("HTTP status {}", Status());
}

std::optional<std::uint64_t> HttpStream::Offset() const {
    return Status() == partialContent ? NumberAfter(' ', state->Header("Content-Range")) : 0;
}

std::optional<std::uint64_t> HttpStream::ResourceSize() const {
    if (Status() != ok) return NumberAfter('/', state->Header("Content-Range"));
    curl_off_t length = -1;
    curl_easy_getinfo(state->transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt;
}

ByteView HttpStream::Read(size_t limit) {
    if (state->unread.empty()) {
        // `unread` points into `received`, so this may happen only once all of it has been handed
        // out.
        state->received.clear();
        state->AwaitBody();
        state->unread = state->received;
        // Bytes that came before a failure are handed out first; `result` stays set, so the next
        // refill throws. A body cut short of its announced length ends like a complete one, so a
        // caller must compare sizes to tell them apart.
        if (state->unread.empty() && state->result != CURLE_OK && state->result != CURLE_PARTIAL_FILE) {
            throw Error(state->transfer.FailureOf(*state->result));
        }
    }
    // A `limit` of 0 gives an empty piece, which looks like the end of the body.
    const ByteView piece = state->unread.first(std::min(limit, state->unread.size()));
    state->unread = state->unread.subspan(piece.size());
    return piece;
}

} // namespace vorpel
