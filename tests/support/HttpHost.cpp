/*
 * Runs a small HTTP server on loopback whose answers can be cut short, slowed, repeated or
 * stalled. One thread accepts, and each connection gets its own thread, which reads one request,
 * records it, asks the handler for its path and sends the response. `mutex` guards the handlers
 * and the requests, which tests touch from their own thread. Every wait on a socket also watches
 * `closing`, so the destructor can end them all.
 */
#include "support/HttpHost.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace vorpel {

class HttpHost::Server {
public:
    Server() {
        // The port is left at zero, so the system picks a free one and `getsockname` reads it
        // back. Tests that run side by side do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
            throw Error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
        // Started last, once the listener and the port are ready.
        acceptor = std::thread([this] { Accept(); });
    }

    ~Server() {
        // Must come before the join, because it is what wakes the acceptor. `Accept` joins the
        // connection threads as its list goes away, so no thread still uses the descriptors when
        // they are closed.
        eventfd_write(closing, 1);
        acceptor.join();
        close(listener);
        close(closing);
    }

    int port = 0;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

private:
    /// False once the host is closing.
    bool Await(int socket, short event) const {
        pollfd watched[] = {{socket, event, 0}, {closing, POLLIN, 0}};
        // The event is written once and never read, so `closing` stays readable and wakes every
        // waiting thread. It also wins over a socket that is ready at the same time.
        return TEMP_FAILURE_RETRY(poll(watched, 2, -1)) > 0 && watched[1].revents == 0;
    }

    /// A thread for each connection. Those that have ended are joined at the next one, so that a long run of
    /// requests does not pile up their stacks.
    void Accept() {
        struct Connection {
            std::shared_ptr<std::atomic<bool>> isOver = std::make_shared<std::atomic<bool>>(false);
            std::jthread thread;
        };
        std::list<Connection> connections;
        while (Await(listener, POLLIN)) {
            // The flag makes the new socket non-blocking, not the listener, so a slow client
            // cannot hold `send` where `closing` goes unseen.
            const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (socket < 0) continue;
            // Erasing an entry joins its thread, which is quick because the flag is the last thing
            // that thread sets.
            std::erase_if(connections, [](const Connection& connection) { return connection.isOver->load(); });
            Connection& connection = connections.emplace_back();
            // The thread keeps its own share of the flag, apart from the list entry.
            connection.thread = std::jthread([this, socket, isOver = connection.isOver] {
                if (const auto request = ReadRequest(socket)) Respond(socket, Answer(*request));
                // A response without a length ends for the client here.
                close(socket);
                *isOver = true;
            });
        }
    }

    bool Receive(int socket, std::string& text) const {
        char piece[4096];
        // A closing host counts as an end of input, just like a client that has hung up.
        const ssize_t count = Await(socket, POLLIN) ? recv(socket, piece, sizeof piece, 0) : 0;
        if (count > 0) text.append(piece, count);
        return count > 0;
    }

    /// False once the client or the host has gone.
    bool Send(int socket, std::string_view text) const {
        while (!text.empty()) {
            if (!Await(socket, POLLOUT)) return false;
            const ssize_t count = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
            // `EAGAIN` means that the socket's buffer is full again, so the loop goes back to wait
            // for room.
            if (count < 0 && errno != EAGAIN) return false;
            if (count > 0) text.remove_prefix(count);
        }
        return true;
    }

    /// False once the host is closing.
    bool Pause(std::chrono::milliseconds pause) const {
        pollfd watched[] = {{closing, POLLIN, 0}};
        // Zero from `poll` means that the time ran out, so the pause was served in full; one means
        // that the host is closing.
        return TEMP_FAILURE_RETRY(poll(watched, 1, static_cast<int>(pause.count()))) == 0;
    }

    bool SendBody(int socket, std::string_view body, const Response& response) const {
        if (response.piece == 0) return Send(socket, body);
        // A body of 10 bytes with a piece of 4 goes out as 4, 4 and 2, with a pause after each
        // one, the last included.
        for (; !body.empty(); body.remove_prefix(std::min(response.piece, body.size()))) {
            if (!Send(socket, body.substr(0, response.piece)) || !Pause(response.pause)) return false;
        }
        return true;
    }

    std::optional<Request> ReadRequest(int socket) const {
        std::string text;
        // A request may arrive in several reads, so reading goes on until the blank line that ends
        // the head. Bytes of the body may come along with it.
        while (text.find("\r\n\r\n") == text.npos) {
            if (!Receive(socket, text)) return std::nullopt;
        }
        const size_t headEnd = text.find("\r\n\r\n");
        // In "GET /a HTTP/1.1" the path starts at 4 and runs to the next space at 6, which gives
        // "/a".
        const size_t pathStart = text.find(' ') + 1;
        Request request{.method = text.substr(0, pathStart - 1),
                        .path = text.substr(pathStart, text.find(' ', pathStart) - pathStart),
                        .body = text.substr(headEnd + 4)};
        // Starts after the request line. `headEnd` is the end of the last header, so the step
        // beyond that header leaves the loop, and a head without headers never enters it.
        for (size_t line = text.find('\n') + 1; line < headEnd; line = text.find('\n', line) + 1) {
            const size_t value = text.find(": ", line) + 2;
            request.headers[text.substr(line, value - 2 - line)] = text.substr(value, text.find('\r', value) - value);
        }
        // Only a POST is taken to have a body, and it must announce the length.
        const size_t length = request.method == "POST" ? std::stoul(request.headers.at("Content-Length")) : 0;
        while (request.body.size() < length) {
            if (!Receive(socket, request.body)) return std::nullopt;
        }
        return request;
    }

    Response Answer(const Request& request) {
        // The handler runs under this lock too. Requests are thus answered one at a time, and a
        // handler must not call back into the methods that take the lock.
        const std::lock_guard lock(mutex);
        // Recorded before the answer is sent, so a client that has its answer can count on finding
        // its request here, even one that got 404.
        requests.push_back(request);
        // The path has to match in full, and a query string is part of it.
        const auto found = handlers.find(request.path);
        return found != handlers.end() ? found->second(request) : Response{.status = 404, .body = "not here"};
    }

    void Respond(int socket, Response response) const {
        // The length is that of the whole body even when `cutAfter` sends less, so the client sees
        // a transfer that broke off.
        if (response.sendsLength) response.headers.emplace("Content-Length", std::to_string(response.body.size()));
        std::string head = fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\n", response.status);
        for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
        // Status 0 leaves out the head, and the client gets the bare body.
        if (response.status != 0 && !Send(socket, head + "\r\n")) return;
        const std::string_view body(response.body);
        bool isThere = SendBody(socket, body.substr(0, response.cutAfter.value_or(body.size())), response);
        while (isThere && response.repeats) isThere = SendBody(socket, body, response);
        // Keeps the connection open without sending, until the client sends something or hangs up,
        // or the host closes.
        if (isThere && response.stalls) Await(socket, POLLIN);
    }

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int closing = eventfd(0, EFD_CLOEXEC);
    std::thread acceptor;
};

std::uint64_t HttpHost::Request::RangeStart() const {
    const auto range = headers.find("Range");
    // "bytes=100-" gives 100: `stoull` stops at the dash, so an end of the range is ignored.
    return range == headers.end() ? 0 : std::stoull(range->second.substr(range->second.find('=') + 1));
}

HttpHost::Response HttpHost::Response::From(std::uint64_t offset, const std::string& content) {
    const size_t size = content.size();
    if (offset == 0) return {.body = content};
    if (offset >= size) return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    return {.status = 206,
            .body = content.substr(offset),
            .headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", offset, size - 1, size)}}};
}

HttpHost::HttpHost() : server(std::make_unique<Server>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Server`.
HttpHost::~HttpHost() = default;

std::string HttpHost::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", server->port, path);
}

void HttpHost::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(server->mutex);
    // A later handler for the same path replaces the earlier one, also while the host is running.
    server->handlers[path] = std::move(handler);
}

void HttpHost::Serve(const std::string& path, std::string content) {
    // The handler owns its content, so the caller's string may go away. A client that resumes with
    // a Range header gets just the rest.
    On(path, [content = std::move(content)](const Request& request) {
        return Response::From(request.RangeStart(), content);
    });
}

void HttpHost::ServeFolder(const Path& folder) {
    // Files are read now, so later changes to the folder are not served.
    for (const Path& file : Files::List(folder)) Serve("/" + file.filename().string(), Files::ReadText(file));
}

std::vector<HttpHost::Request> HttpHost::Requests() const {
    const std::lock_guard lock(server->mutex);
    // Gives a copy, since connection threads may add to the list as soon as the lock is released.
    return server->requests;
}

std::vector<HttpHost::Request> HttpHost::TakeRequests() {
    const std::lock_guard lock(server->mutex);
    // Reads and empties the list under one lock, so no request is lost or given twice between two
    // calls.
    return std::exchange(server->requests, {});
}

} // namespace vorpel
