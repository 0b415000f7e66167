#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/io/HttpForm.h"

namespace vorpel {

/// A GET, or the POST of a form, whose response is kept in memory. It starts when it is made and runs in the
/// background, on a thread and a pool of connections that all requests share; its owner asks `IsDone` once a frame.
/// Destroying it abandons it, and never waits.
class HttpRequest {
public:
    static constexpr size_t maxBodySize = 512 << 20;
    static constexpr std::chrono::seconds defaultPatience{10};
    static constexpr std::chrono::seconds endlessPatience{0};

    /// A host that brings fewer than this many bytes a second is only worth waiting for as long as the patience.
    static constexpr long slowestSpeed = 1024;

    /// The request fails once the host has brought less than `slowestSpeed` for as long as `patience`, which the
    /// connection must take no longer than too.
    explicit HttpRequest(std::string_view url, const std::optional<HttpForm>& form = {},
                         std::chrono::seconds patience = defaultPatience);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    /// A GET that blocks. Throws the request's error text.
    static Bytes Get(std::string_view url);

    bool IsDone() const;
    void Wait() const;

    /// These wait until the request is done. A status of 400 or more is a failure.
    bool Failed() const { return !ErrorText().empty(); }
    const std::string& ErrorText() const;
    Bytes& Body();

private:
    struct Exchange;
    class Client;

    std::shared_ptr<Exchange> exchange;
};

} // namespace vorpel
