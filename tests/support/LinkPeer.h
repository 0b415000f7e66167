#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "support/PlainPike.h"

namespace vorpel {

/// The far end of a link, as a game server or a console tool: a bare socket that speaks docs/protocol.md.
/// Whatever it waits for too long, it throws about.
class LinkPeer {
public:
    static constexpr std::uint32_t seedMask = 305419896;
    static constexpr std::uint32_t preHelloSeed = 1;
    static constexpr std::uint32_t helloSeed = 0xC0FFEE42;

    struct Frame {
        int type;
        std::string payload;

        bool operator==(const Frame&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Frame& frame) {
            return out << "type " << frame.type << ": " << frame.payload;
        }
    };

    /// Connects to a port of 127.0.0.1.
    explicit LinkPeer(int port);
    LinkPeer(LinkPeer&& other) noexcept;
    ~LinkPeer();

    /// Big-endian fields.
    static Bytes Ints(std::initializer_list<std::uint32_t> values);
    static std::string String(std::string_view text);

    // These give the bytes for `SendRaw`, and move the keystreams on as if they had been sent.
    Bytes Hello();
    Bytes Encipher(Bytes plain) { return sending.Apply(std::move(plain)); }
    Bytes Encipher(const Frame& frame);

    void SendRaw(ByteView bytes);
    void SendHello() { SendRaw(Hello()); }
    void Send(const Frame& frame) { SendRaw(Encipher(frame)); }

    Frame Receive();
    bool HasInput() const;

    /// Waits for the other side to close, and gives the number of bytes that came first.
    size_t ReadToEnd();

    void Close();
    void Reset();

private:
    friend class LinkServer;

    LinkPeer() = default;
    Bytes ReadPlain(size_t count);

    int descriptor = -1;
    PlainPike sending{helloSeed, seedMask};
    PlainPike receiving{preHelloSeed, seedMask};
};

/// A listening loopback port, by default a free one.
class LinkServer {
public:
    explicit LinkServer(const std::string& address = "127.0.0.1", int port = 0);
    LinkServer(const LinkServer&) = delete;
    ~LinkServer();

    int Port() const { return port; }
    LinkPeer Accept();
    bool HasCaller() const;

    /// Fills the backlog, so that from now on a connect neither succeeds nor fails.
    void FallSilent();

private:
    std::string address;
    int port;
    int descriptor;
    std::vector<int> fillers;
};

/// Waits, in real time, for what another thread or the network brings about. Throws when it never does.
void AwaitPeer(const std::function<bool()>& hasHappened);

/// The entries of a folder of /proc/self: "task" counts threads, "fd" descriptors.
size_t CountOwn(const std::string& kind);

} // namespace vorpel
