#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/base/Bytes.h"

// What `HttpRequest` and `HttpStream` share. Nothing else includes this.

namespace vorpel {

using CurlMulti = std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)>;

CurlMulti MakeCurlMulti();

/// One transfer, set up by the engine's rules: http and https only, redirects followed, certificates verified.
class CurlTransfer {
public:
    static constexpr int firstErrorStatus = 400;

    explicit CurlTransfer(std::string_view url);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    /// Has the body appended to `body`, and the transfer fail where that would grow beyond `limit`.
    void CollectInto(Bytes& body, size_t limit);

    CURL* Handle() const { return handle; }
    int Status() const;

    /// Why the transfer failed, an error status included; empty where it did not.
    std::string FailureOf(CURLcode result) const;

private:
    static size_t Collect(char* data, size_t, size_t size, void* transfer) noexcept;

    CURL* handle;
    Bytes* body = nullptr;
    size_t bodyLimit = 0;
    bool tooLarge = false;
    char detail[CURL_ERROR_SIZE]{};
};

} // namespace vorpel
