#include "engine/io/Tcp.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

// No handler here changes threads, so Asio needs none of its fences, which the thread sanitizer cannot follow.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

using asio::ip::tcp;

/// How long an address may stay silent before the next one is tried beside it.
constexpr std::chrono::milliseconds headStart{250};

void Check(const std::error_code& failure) {
    if (failure) throw Error(failure.message());
}

[[noreturn]] void ThrowStopped() {
    throw Error("Operation stopped");
}

tcp::endpoint EndPoint(const IpAddress& address, int port) {
    if (!std::in_range<std::uint16_t>(port)) throw Error("There is no port {}", port);
    return {asio::ip::make_address(address.text), static_cast<std::uint16_t>(port)};
}

std::string ToText(const tcp::endpoint& endPoint) {
    return fmt::format("{}:{}", endPoint.address().to_string(), endPoint.port());
}

/// Sleeps until the descriptor is ready for `events`. Asio's own blocking calls cannot be stopped from outside.
void Await(int descriptor, short events, const std::stop_token& stop) {
    const int alarm = eventfd(0, EFD_CLOEXEC);
    if (alarm < 0) Check({errno, std::generic_category()});
    const ScopeExit release([alarm] { close(alarm); });
    const std::stop_callback ring(stop, [alarm] { eventfd_write(alarm, 1); });

    pollfd watched[] = {{descriptor, events}, {alarm, POLLIN}};
    if (poll(watched, std::size(watched), -1) < 0 && errno != EINTR) Check({errno, std::generic_category()});
    if (stop.stop_requested()) ThrowStopped();
}

/// A question to the system's resolver, which cannot be interrupted: it is put on a thread that is left to itself
/// when the asker gives up.
class Lookup {
public:
    static std::vector<IpAddress> Ask(const std::string& host, const std::stop_token& stop) {
        const auto lookup = std::make_shared<Lookup>();
        std::jthread worker([lookup, host] { lookup->Answer(host); });

        std::unique_lock lock(lookup->mutex);
        if (!lookup->answered.wait(lock, stop, [&] { return lookup->isAnswered; })) {
            worker.detach();
            ThrowStopped();
        }
        Check(lookup->failure);
        return std::move(lookup->addresses);
    }

private:
    void Answer(const std::string& host) {
        try {
            asio::io_context context;
            for (const auto& entry : tcp::resolver(context).resolve(host, "", tcp::resolver::flags(), failure)) {
                addresses.push_back({entry.endpoint().address().to_string()});
            }
        } catch (const std::system_error& thrown) {
            failure = thrown.code();
        }
        const std::scoped_lock lock(mutex);
        isAnswered = true;
        answered.notify_one();
    }

    std::mutex mutex;
    std::condition_variable_any answered;
    bool isAnswered = false;
    std::error_code failure;
    std::vector<IpAddress> addresses;
};

/// Attempts to connect to the addresses of one host, each started when the one before has failed or had its time.
class Race {
public:
    Race(std::span<const IpAddress> addresses, int port) : waiting(addresses), port(port) {}

    /// Gives the winning connection to `socket`, and drops the others.
    void Run(tcp::socket& socket, const std::stop_token& stop) {
        StartNext();
        const std::stop_callback giveUp(stop, [this] { context.stop(); });
        context.run();
        if (stop.stop_requested()) ThrowStopped();
        if (!winner) throw Error(lastFailure.message());
        const tcp protocol = winner->local_endpoint().protocol();
        socket.assign(protocol, winner->release());
    }

private:
    void StartNext() {
        if (waiting.empty()) {
            timer.cancel();
            return;
        }
        const tcp::endpoint target = EndPoint(waiting.front(), port);
        waiting = waiting.subspan(1);
        tcp::socket& attempt = attempts.emplace_back(context);
        attempt.async_connect(target, [this, &attempt](const std::error_code& failure) { End(attempt, failure); });
        timer.expires_after(headStart);
        timer.async_wait([this](const std::error_code& cancelled) {
            if (!cancelled) StartNext();
        });
    }

    void End(tcp::socket& attempt, const std::error_code& failure) {
        if (failure) {
            lastFailure = failure;
            StartNext();
        } else {
            winner = &attempt;
            context.stop();
        }
    }

    std::span<const IpAddress> waiting;
    int port;
    asio::io_context context;
    asio::steady_timer timer{context};
    std::list<tcp::socket> attempts;
    tcp::socket* winner = nullptr;
    std::error_code lastFailure = asio::error::host_not_found;
};

} // namespace

std::vector<IpAddress> LookUpHost(const std::string& host, std::stop_token stop) {
    if (host.empty() || host.find('\0') != std::string::npos) Check(asio::error::host_not_found);

    std::error_code isName;
    asio::ip::make_address(host, isName);
    if (!isName) return {{host}};

    std::vector<IpAddress> addresses = Lookup::Ask(host, stop);
    std::stable_partition(addresses.begin(), addresses.end(), std::mem_fn(&IpAddress::IsV6));
    return addresses;
}

struct TcpSocket::State {
    void Prepare() {
        socket.non_blocking(true);
        // A peer may be gone already. The first read reports that, not this.
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        remoteEndPoint = ToText(socket.remote_endpoint(ignored));
    }

    asio::io_context context;
    tcp::socket socket{context};
    std::string remoteEndPoint;
};

TcpSocket::TcpSocket() : state(std::make_unique<State>()) {}

TcpSocket::TcpSocket(std::span<const IpAddress> addresses, int port, std::stop_token stop) : TcpSocket() {
    Race(addresses, port).Run(state->socket, stop);
    state->Prepare();
}

TcpSocket::TcpSocket(TcpSocket&&) noexcept = default;
TcpSocket& TcpSocket::operator=(TcpSocket&&) noexcept = default;
TcpSocket::~TcpSocket() = default;

size_t TcpSocket::Read(std::span<std::uint8_t> into, std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::error_code failure;
        const size_t count = state->socket.read_some(asio::buffer(into.data(), into.size()), failure);
        if (!failure || failure == asio::error::eof) return count;
        if (failure != asio::error::would_block) Check(failure);
        Await(state->socket.native_handle(), POLLIN, stop);
    }
    ThrowStopped();
}

void TcpSocket::Write(ByteView bytes, std::stop_token stop) {
    while (!bytes.empty()) {
        std::error_code failure;
        bytes = bytes.subspan(state->socket.write_some(asio::buffer(bytes.data(), bytes.size()), failure));
        if (failure == asio::error::would_block) {
            Await(state->socket.native_handle(), POLLOUT, stop);
        } else {
            Check(failure);
        }
    }
}

const std::string& TcpSocket::RemoteEndPoint() const {
    return state->remoteEndPoint;
}

struct TcpListener::State {
    asio::io_context context;
    tcp::acceptor acceptor{context};
};

TcpListener::TcpListener(const IpAddress& address, int port) : state(std::make_unique<State>()) {
    try {
        state->acceptor = tcp::acceptor(state->context, EndPoint(address, port));
        state->acceptor.non_blocking(true);
    } catch (const std::system_error& failure) {
        throw Error("Cannot listen on {}:{}: {}", address.text, port, failure.code().message());
    }
}

TcpListener::~TcpListener() = default;

TcpSocket TcpListener::Accept(std::stop_token stop) {
    while (true) {
        Await(state->acceptor.native_handle(), POLLIN, stop);
        TcpSocket accepted;
        std::error_code failure;
        state->acceptor.accept(accepted.state->socket, failure);
        if (failure == asio::error::would_block || failure == asio::error::connection_aborted) continue;
        Check(failure);
        accepted.state->Prepare();
        return accepted;
    }
}

std::string TcpListener::LocalEndPoint() const {
    return ToText(state->acceptor.local_endpoint());
}

} // namespace vorpel
