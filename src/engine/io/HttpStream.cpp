#include "engine/io/HttpStream.h"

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
    if (place == header.npos || std::from_chars(header.begin() + place + 1, header.end(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

struct HttpStream::State {
    State(std::string_view url, Options options) : options(std::move(options)), transfer(url) {}
    ~State() { curl_multi_remove_handle(multi.get(), transfer.Handle()); }

    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        return curl_easy_header(transfer.Handle(), name, 0, CURLH_HEADER, -1, &header) ? "" : header->value;
    }

    /// An empty line ends a head, but an interim response or a redirect is followed by another.
    static size_t ReadHeaderLine(char* line, size_t, size_t size, void* state) noexcept {
        auto& self = *static_cast<State*>(state);
        if (size > 0 && (*line == '\r' || *line == '\n')) {
            const int statusClass = self.transfer.Status() / 100;
            self.hasHead = statusClass != 1 && statusClass != 3;
        }
        return size;
    }

    /// Runs the transfer until it has ended or `arrived` holds.
    void Await(const auto& arrived, std::chrono::milliseconds timeout) {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + timeout;
        for (Advance(); !result && !arrived(); Advance()) {
            if (options.stop.stop_requested()) throw Error("the transfer was stopped");
            const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0) throw Error("the host was silent for {} ms", timeout.count());
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left), nullptr);
        }
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) result = message->data.result;
    }

    Options options;
    CurlMulti multi = MakeCurlMulti();
    CurlTransfer transfer;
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
    if (state->options.from > 0) transfer.Set(CURLOPT_RANGE, fmt::format("{}-", state->options.from).c_str());
    curl_multi_add_handle(state->multi.get(), transfer.Handle());

    state->Await([this] { return state->hasHead; }, state->options.responseTimeout);
    if (!state->hasHead && state->result != CURLE_OK) throw Error(transfer.FailureOf(*state->result));
    state->unread = state->received;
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
        state->received.clear();
        state->Await([this] { return !state->received.empty(); }, state->options.readTimeout);
        state->unread = state->received;
        if (state->unread.empty() && state->result != CURLE_OK && state->result != CURLE_PARTIAL_FILE) {
            throw Error(state->transfer.FailureOf(*state->result));
        }
    }
    const ByteView piece = state->unread.first(std::min(limit, state->unread.size()));
    state->unread = state->unread.subspan(piece.size());
    return piece;
}

} // namespace vorpel
