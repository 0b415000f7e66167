/*
 * Runs all requests on one background thread around a single curl multi handle. A request prepares
 * its `Exchange` on the owner's thread and hands it over through `arrivals`; the client's thread
 * moves it to `running`, drives it and ends it. Both sides share ownership of the `Exchange`, so
 * the request may be destroyed while curl still writes into the body.
 */
#include "engine/io/HttpRequest.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/io/Curl.h"

namespace vorpel {

/// The client's thread owns all of this until it sets `done`.
struct HttpRequest::Exchange {
    std::optional<CurlTransfer> transfer;
    Bytes body;
    std::string errorText;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

/// The thread that carries every request. It starts with the first one and sleeps while there is nothing to do.
class HttpRequest::Client {
public:
    static Client& Instance() {
        static Client client;
        return client;
    }

    void Start(std::shared_ptr<Exchange> exchange) {
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::move(exchange));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi.get()); }

private:
    static constexpr long maxConnectionsToOneHost = 32;
    static constexpr int longestSleepMilliseconds = 60'000;

    void Run(const std::stop_token& stop) {
        // Without this, a stop would be noticed only when the poll next returned by itself.
        const std::stop_callback wake(stop, [this] { Wake(); });
        curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsToOneHost);
        while (!stop.stop_requested()) {
            TakeArrivals();
            EndWhere([](const Exchange& exchange) { return exchange.abandoned.load(); });
            Advance();
            // A wakeup sent before the poll begins makes it return at once, so an arrival during
            // the steps above is not slept over.
            curl_multi_poll(multi.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
        EndWhere([](const Exchange&) { return true; });
    }

    void TakeArrivals() {
        std::unique_lock lock(mutex);
        // Takes the whole list and releases the lock, so that `Start` never waits for curl's work.
        auto taken = std::exchange(arrivals, {});
        lock.unlock();
        for (auto& exchange : taken) {
            CURL* handle = exchange->transfer->Handle();
            // `End` looks the handle up in `running`, so it goes in before curl can refuse it.
            running.emplace(handle, std::move(exchange));
            if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) End(handle, CURLE_FAILED_INIT);
        }
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            // `End` takes both by value, since the message is no longer valid once the handle is
            // removed.
            if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
        }
    }

    void EndWhere(bool (*unwanted)(const Exchange&)) {
        for (auto next = running.begin(); next != running.end();) {
            // Steps on first, because `End` erases the entry that the iterator stood at.
            const auto& [handle, exchange] = *next++;
            if (unwanted(*exchange)) End(handle, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void End(CURL* handle, CURLcode result) {
        const std::shared_ptr<Exchange> exchange = std::move(running.extract(handle).mapped());
        // The order matters: the error text comes from the transfer, the handle must leave the
        // multi handle before it is destroyed, and `done` is set last, as the owner may then read
        // or move the results.
        exchange->errorText = exchange->transfer->FailureOf(result);
        curl_multi_remove_handle(multi.get(), handle);
        exchange->transfer.reset();
        exchange->done = true;
        exchange->done.notify_all();
    }

    CurlMulti multi = MakeCurlMulti();
    std::unordered_map<CURL*, std::shared_ptr<Exchange>> running;
    std::mutex mutex;
    std::vector<std::shared_ptr<Exchange>> arrivals; ///< Guarded by `mutex`.
    // Declared last, so that it starts once the members it uses exist and is joined before they
    // are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

HttpRequest::HttpRequest(std::string_view url, const std::optional<HttpForm>& form, std::chrono::seconds patience)
    : exchange(std::make_shared<Exchange>()) {
    CurlTransfer& transfer = exchange->transfer.emplace(url);
    transfer.CollectInto(exchange->body, maxBodySize);
    transfer.Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{maxBodySize});
    transfer.Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(patience.count()));
    // By default, less than 1024 bytes a second for 10 seconds fails the request; a time of 0
    // switches this check off.
    transfer.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(patience.count()));
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, slowestSpeed);
    // Makes the request a POST. Curl copies the text, so the form need not outlive the
    // constructor.
    if (form) transfer.Set(CURLOPT_COPYPOSTFIELDS, form->Encoded().c_str());
    Client::Instance().Start(exchange);
}

HttpRequest::~HttpRequest() {
    if (IsDone()) return;
    exchange->abandoned = true;
    Client::Instance().Wake();
}

Bytes HttpRequest::Get(std::string_view url) {
    HttpRequest request(url);
    if (request.Failed()) throw Error(request.ErrorText());
    return std::move(request.Body());
}

bool HttpRequest::IsDone() const {
    return exchange->done;
}

void HttpRequest::Wait() const {
    exchange->done.wait(false);
}

const std::string& HttpRequest::ErrorText() const {
    Wait();
    return exchange->errorText;
}

Bytes& HttpRequest::Body() {
    Wait();
    return exchange->body;
}

} // namespace vorpel
