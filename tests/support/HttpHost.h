#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorpel {

/// An HTTP server on a free loopback port. It writes its responses itself, so that they can be as wrong
/// as those of a real network. A path that it does not know is answered with 404.
class HttpHost {
public:
    struct Request {
        std::string method;
        std::string path; ///< With the query.
        std::map<std::string, std::string> headers;
        std::string body;

        /// The start of the byte range asked for, or 0.
        std::uint64_t RangeStart() const;
    };

    struct Response {
        int status = 200; ///< 0 sends no head.
        std::string body;
        std::map<std::string, std::string> headers;
        bool sendsLength = true;
        std::optional<size_t> cutAfter; ///< Sends only so many bytes of the body.
        bool stalls = false;            ///< Then stays silent until the client gives up.
        bool repeats = false;           ///< Sends the body over and over, until the client gives up.
        size_t piece = 0;               ///< Above 0, sends the body so many bytes at a time, a pause apart.
        std::chrono::milliseconds pause{0};

        /// The part of `content` from `offset` on: all of it with 200, a range with 206, or 416.
        static Response From(std::uint64_t offset, const std::string& content);
        static Response Silence() { return {.status = 0, .stalls = true}; }
    };

    /// Called on the host's threads, one call at a time.
    using Handler = std::function<Response(const Request&)>;

    HttpHost();
    ~HttpHost();

    /// An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }
    std::string Url(const std::string& path = "") const;

    void On(const std::string& path, Handler handler);
    /// Serves with byte ranges.
    void Serve(const std::string& path, std::string content);
    /// Serves each file of the folder, as it is now, under its name.
    void ServeFolder(const std::filesystem::path& folder);

    std::vector<Request> Requests() const;
    /// The requests so far, which it then forgets.
    std::vector<Request> TakeRequests();

private:
    class Server;

    std::unique_ptr<Server> server;
};

} // namespace vorpel
