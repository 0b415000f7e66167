#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/io/Tcp.h"
#include "net/LinkKeys.h"
#include "net/Pike.h"

namespace vorpel {

class FrameReader;
class Packet;

/// One TCP link that carries enciphered frames, with a thread for each direction. It is used once: it connects or is
/// given a socket, works, and closes.
///
/// Events are raised one at a time, on the link's threads or on the one that closes it, and none follows the close.
/// Set the handlers before the link starts. They may send and close, but leave destroying the link to its owner.
class ConnectionProxy {
public:
    enum class WorkingStatus { None, Connecting, Working, Close };

    std::function<void(std::shared_ptr<Packet>)> onReceiveEvent;
    std::function<void()> onConnectEvent;      ///< The peer's hello has seeded both directions.
    std::function<void()> onConnectErrorEvent; ///< No host answered, or the link was closed before one did.
    std::function<void()> onCloseEvent;        ///< The link was closed while it worked.

    /// Asked on the receive thread before each read, outside every lock of the link. A user whose packets pile up
    /// returns once it has room for more, or once `closing` asks it to stop. Until then the link reads nothing, so that
    /// TCP holds the peer back.
    std::function<void(std::stop_token closing)> waitForRoom;

    explicit ConnectionProxy(const LinkKeys& keys);

    /// Closes without an event. It never waits for the network.
    ~ConnectionProxy();

    /// Tries the hosts in order. The first is looked up before this returns; all else happens in the background.
    void Connect(std::vector<std::string> hosts, int port);

    /// Starts working on a socket that a listener accepted.
    void SetClient(TcpSocket client);

    /// Queues a copy of the packet's frame, if the link works. Throws unless the packet is for writing.
    /// An accepted link has no cipher until the hello, and sending earlier ends it.
    void Send(Packet& packet);

    /// What was sent before still goes out, as far as the system takes it without waiting.
    void Close();

    WorkingStatus Status() const { return status; }
    bool IsShaked() const { return isShaked; }

private:
    using Socket = std::shared_ptr<TcpSocket>;

    std::optional<std::vector<IpAddress>> LookUpNextHost();
    std::optional<TcpSocket> ConnectToAnyHost(std::optional<std::vector<IpAddress>> addresses);
    Socket StartWorking(TcpSocket client);
    void ReceiveLoop(TcpSocket& client);
    void ReportReadFailure(const FrameReader& reader, std::string_view failure);
    void Shake(std::uint32_t seed);
    bool Enqueue(ByteView frame);
    void SendLoop(TcpSocket& client);
    void Fail(std::string_view text);

    const Pike pike;
    const std::uint32_t preHelloSeed;
    std::deque<std::string> hosts; ///< Those not yet tried.
    int port = 0;

    /// Held while the status changes and while a handler runs.
    std::recursive_mutex eventMutex;
    std::atomic<WorkingStatus> status = WorkingStatus::None;
    std::atomic<bool> isShaked = false;
    std::stop_source closing;

    std::mutex sendMutex;
    std::condition_variable_any sendThreadEvent;
    std::optional<Pike::Ctx> m_sendContext;
    Bytes sendQueue; ///< Enciphered frames, end to end.

    // Only these two hold the socket, so it closes as the last of them ends.
    std::thread receiveThread;
    std::thread sendThread;
};

} // namespace vorpel
