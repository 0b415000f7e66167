/*
 * Plays the far side of a link over bare sockets. A peer comes from connecting to a port or from
 * accepting a caller, and then owns one descriptor and a keystream for each direction. Frames are
 * laid out, enciphered and sent, or read in exact counts and deciphered in stream order. Waits for
 * input share one time limit and throw when it runs out.
 */
#include "support/LinkPeer.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

constexpr std::chrono::milliseconds patience{30'000};
constexpr int on = 1;

template <class T>
T Checked(T result, std::string_view call) {
    if (result < 0) throw Error("The peer's {} failed: {}", call, std::strerror(errno));
    return result;
}

// Takes numeric addresses of either family, without a name lookup. The result frees the list.
auto Resolve(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found)) throw Error("Bad {}", address);
    return std::unique_ptr<addrinfo, void (*)(addrinfo*)>(found, freeaddrinfo);
}

int Open(int family, int flags = 0) {
    const int descriptor = Checked(socket(family, SOCK_STREAM | SOCK_CLOEXEC | flags, 0), "socket");
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

// Without a time it answers at once. A listening socket is readable when a caller waits, a stream
// also when it has ended.
bool IsReadable(int descriptor, std::chrono::milliseconds within = {}) {
    pollfd watched{descriptor, POLLIN};
    return poll(&watched, 1, static_cast<int>(within.count())) > 0;
}

void AwaitInput(int descriptor) {
    if (!IsReadable(descriptor, patience)) throw Error("The peer has waited in vain");
}

std::uint32_t IntOf(const Bytes& bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

} // namespace

// The delegated constructor is done before this body runs, so the destructor still closes the
// descriptor when the connect throws.
LinkPeer::LinkPeer(int port) : LinkPeer() {
    descriptor = Open(AF_INET);
    const auto target = Resolve("127.0.0.1", port);
    Checked(connect(descriptor, target->ai_addr, target->ai_addrlen), "connect");
}

LinkPeer::LinkPeer(LinkPeer&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)),
      sending(std::move(other.sending)),
      receiving(std::move(other.receiving)) {}

LinkPeer::~LinkPeer() {
    Close();
}

Bytes LinkPeer::Ints(std::initializer_list<std::uint32_t> values) {
    Bytes bytes;
    for (const std::uint32_t value : values) {
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return bytes;
}

// Two length bytes, the high one first, then the text: 300 characters begin with 1 and 44.
std::string LinkPeer::String(std::string_view text) {
    return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())}.append(text);
}

Bytes LinkPeer::Hello() {
    // The hello itself goes out in the clear. What is read from now on is deciphered with its
    // seed, from the keystream's start; `sending` has had that seed from the beginning.
    receiving = PlainPike(helloSeed, seedMask);
    return Ints({8, 0, helloSeed});
}

Bytes LinkPeer::Encipher(const Frame& frame) {
    // The length counts the type field but not itself: a payload of 3 bytes gives 7.
    Bytes bytes = Ints({static_cast<std::uint32_t>(frame.payload.size() + 4), static_cast<std::uint32_t>(frame.type)});
    bytes.insert(bytes.end(), frame.payload.begin(), frame.payload.end());
    return Encipher(std::move(bytes));
}

void LinkPeer::SendRaw(ByteView bytes) {
    while (!bytes.empty()) {
        // `send` may take less than it is given, so the rest goes round again. MSG_NOSIGNAL makes
        // a broken connection throw here instead of raising SIGPIPE.
        bytes = bytes.subspan(Checked(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
    }
}

Bytes LinkPeer::ReadPlain(size_t count) {
    Bytes bytes(count);
    for (size_t filled = 0; filled < count;) {
        AwaitInput(descriptor);
        const ssize_t got = Checked(recv(descriptor, &bytes[filled], count - filled, 0), "recv");
        if (got == 0) throw Error("The stream has ended");
        filled += got;
    }
    // The keystream moves on by as many bytes as were read, so frames must be read whole and in
    // order.
    return receiving.Apply(std::move(bytes));
}

LinkPeer::Frame LinkPeer::Receive() {
    const std::uint32_t length = IntOf(ReadPlain(4));
    // Below 4, the payload's size would wrap around to a huge count. Exactly 4 is a frame without
    // payload.
    if (length < 4 || length > 4092) throw Error("The peer was sent a frame of length {}", length);
    const int type = static_cast<int>(IntOf(ReadPlain(4)));
    return {type, std::string(AsText(ReadPlain(length - 4)))};
}

bool LinkPeer::HasInput() const {
    return IsReadable(descriptor);
}

size_t LinkPeer::ReadToEnd() {
    Bytes sink(1 << 16);
    for (size_t total = 0;;) {
        AwaitInput(descriptor);
        const ssize_t got = recv(descriptor, sink.data(), sink.size(), 0);
        if (got <= 0) return total;
        total += got;
    }
}

void LinkPeer::Close() {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

void LinkPeer::Reset() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset.
    const linger atOnce{1, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

LinkServer::LinkServer(const std::string& address, int wantedPort) : address(address) {
    const auto local = Resolve(address, wantedPort);
    descriptor = Open(local->ai_family);
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    Checked(bind(descriptor, local->ai_addr, local->ai_addrlen), "bind");
    Checked(listen(descriptor, SOMAXCONN), "listen");

    char service[NI_MAXSERV];
    // For port 0 the system picks one at the bind, so the number is read back from the socket.
    getsockname(descriptor, local->ai_addr, &local->ai_addrlen);
    getnameinfo(local->ai_addr, local->ai_addrlen, nullptr, 0, service, sizeof service, NI_NUMERICSERV);
    port = std::stoi(service);
}

LinkServer::~LinkServer() {
    for (const int filler : fillers) close(filler);
    close(descriptor);
}

LinkPeer LinkServer::Accept() {
    AwaitInput(descriptor);
    LinkPeer peer;
    peer.descriptor = Checked(accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC), "accept");
    return peer;
}

bool LinkServer::HasCaller() const {
    return IsReadable(descriptor);
}

void LinkServer::FallSilent() {
    // On Linux a backlog of 0 still holds one connection, which a filler takes while the others
    // keep trying without blocking. The wait at the end ensures that one has arrived before the
    // test goes on.
    Checked(listen(descriptor, 0), "listen");
    const auto target = Resolve(address, port);
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(Open(target->ai_family, SOCK_NONBLOCK));
        connect(fillers.back(), target->ai_addr, target->ai_addrlen);
    }
    AwaitInput(descriptor);
}

void AwaitPeer(const std::function<bool()>& hasHappened) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!hasHappened()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("The test has waited in vain");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

size_t CountOwn(const std::string& kind) {
    return std::distance(std::filesystem::directory_iterator("/proc/self/" + kind), {});
}

} // namespace vorpel
