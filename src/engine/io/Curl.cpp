/*
 * Wraps libcurl handles so that each transfer starts with the same options and reports failure as
 * a text. The constructor sets the options, CollectInto optionally directs the body into a buffer,
 * and after the transfer FailureOf judges its result. The curl handle keeps pointers into the
 * object, which must therefore stay in place.
 */
#include "engine/io/Curl.h"

#include <fmt/format.h>

namespace vorpel {
namespace {

// These are long because curl_easy_setopt takes its value as a variadic argument and reads a long
// for numeric options.
constexpr long maxRedirects = 16;
constexpr long receiveBufferSize = 16 << 10;

// A local static is initialised once, even when several threads arrive together.
void StartCurl() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::string WithoutSpaces(std::string_view url) {
    std::string plain;
    // A zero character would otherwise end the address early, as it is handed over as a C string.
    for (const char c : url) plain += c == ' ' ? "%20" : c == '\0' ? "%00" : std::string(1, c);
    return plain;
}

} // namespace

CurlMulti MakeCurlMulti() {
    StartCurl();
    CurlMulti multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) throw std::bad_alloc();
    return multi;
}

CurlTransfer::CurlTransfer(std::string_view url) {
    StartCurl();
    handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();
    Set(CURLOPT_URL, WithoutSpaces(url).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_USERAGENT, "Vorpel");
    Set(CURLOPT_BUFFERSIZE, receiveBufferSize);
    Set(CURLOPT_ERRORBUFFER, detail);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a transfer would wait for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(handle);
}

// Only a pointer to the target is kept, so it must outlive the transfer.
void CurlTransfer::CollectInto(Bytes& target, size_t limit) {
    body = &target;
    bodyLimit = limit;
    Set(CURLOPT_WRITEFUNCTION, Collect);
    Set(CURLOPT_WRITEDATA, this);
}

size_t CurlTransfer::Collect(char* data, size_t, size_t size, void* transfer) noexcept {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const ByteView piece = AsBytes({data, size});
    try {
        // With a limit of 100 and 90 bytes held, a piece of 20 is dropped whole and ends the
        // transfer.
        self.tooLarge = self.body->size() + size > self.bodyLimit;
        if (!self.tooLarge) self.body->insert(self.body->end(), piece.begin(), piece.end());
    } catch (const std::bad_alloc&) {
        // An exception must not pass through libcurl's C code, so running out of memory counts as
        // too large.
        self.tooLarge = true;
    }
    return self.tooLarge ? CURL_WRITEFUNC_ERROR : size;
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::string CurlTransfer::FailureOf(CURLcode result) const {
    if (Status() >= firstErrorStatus) return fmt::format("HTTP status {}", Status());
    // Comes before the general case, where a refused piece would show up only as a write error.
    if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) return "the response is too large";
    if (result == CURLE_OK) return "";
    return *detail ? detail : curl_easy_strerror(result);
}

} // namespace vorpel
