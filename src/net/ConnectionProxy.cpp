/*
 * Runs one TCP link from host lookup to close. The receive thread connects, starts the send thread
 * and then feeds a `FrameReader`, while `Send` enciphers frames into a queue that the send thread
 * writes out. `eventMutex` guards status changes and handlers, `sendMutex` the send cipher and its
 * queue. Where both are needed, `eventMutex` is taken first, as in `Shake`; code that holds
 * `sendMutex` must therefore let go before it calls `Fail` or `Close`. A shared stop token ends
 * the blocking calls of both threads.
 */
#include "net/ConnectionProxy.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "net/FrameReader.h"
#include "net/Packet.h"

namespace vorpel {
namespace {

void LogFailure(std::string_view text) {
    Log::Info("[CONNECT ERROR]{}", text);
}

/// For a read that the link's own close has cut short.
std::string DescribeShortRead(const FrameReader& reader) {
    const FrameReader::Stage stage = reader.CurrentStage();
    if (stage == FrameReader::Stage::Body) {
        return fmt::format("[NET] stream.Read, Error nread({}) != len({}) ", reader.Received(), reader.Expected());
    }
    const int size = stage == FrameReader::Stage::Hello ? FrameReader::helloLength : Packet::lengthBytes;
    return fmt::format("[NET]  stream.Read, Error nread({}) != size_int({}) ", reader.Received(), size);
}

} // namespace

ConnectionProxy::ConnectionProxy(const LinkKeys& keys) : pike(keys.seedMask), preHelloSeed(keys.preHelloSeed) {}

ConnectionProxy::~ConnectionProxy() {
    {
        // Waits for a running handler to end, and the new status keeps later ones from starting.
        // The lock must be released before the joins, since both threads may need it to finish.
        const std::scoped_lock lock(eventMutex);
        status = WorkingStatus::Close;
    }
    closing.request_stop();
    // In this order, since the receive thread of a connecting link starts the other.
    if (receiveThread.joinable()) receiveThread.join();
    if (sendThread.joinable()) sendThread.join();
}

void ConnectionProxy::Connect(std::vector<std::string> newHosts, int newPort) {
    hosts.assign(newHosts.begin(), newHosts.end());
    port = newPort;
    // A connecting link can encipher before the hello arrives. One given to `SetClient` has no
    // context until `Shake`.
    pike.ctx_init(preHelloSeed, m_sendContext.emplace());
    // Has to precede the lookup, which gives up in any other status, and `Close`, which does
    // nothing while the status is `None`.
    status = WorkingStatus::Connecting;

    auto addresses = LookUpNextHost();
    if (!addresses) return Close();
    receiveThread = std::thread([this, addresses = std::move(addresses)] {
        std::optional<TcpSocket> connected = ConnectToAnyHost(addresses);
        if (!connected) return Close();
        if (const Socket client = StartWorking(*std::move(connected))) {
            Log::Info("[BrakNet.Connect]client Connected...");
            ReceiveLoop(*client);
        }
    });
}

/// Passes over the hosts that have no address. Gives nothing after the last one, or once the link is closed.
std::optional<std::vector<IpAddress>> ConnectionProxy::LookUpNextHost() {
    // No lock guards `hosts`: the calling thread is done with it before the receive thread starts.
    // The status is checked on each round, so a close ends the search.
    while (!hosts.empty() && status == WorkingStatus::Connecting) {
        const std::string host = std::move(hosts.front());
        hosts.pop_front();
        Log::Info("[BrakNet.Connect] Connect({}:{})", host, port);
        try {
            std::vector<IpAddress> addresses = LookUpHost(host, closing.get_token());
            const bool isV6 = std::ranges::any_of(addresses, &IpAddress::IsV6);
            Log::Info("[BrakNet.Connect]client.BeginConnect {}async...", isV6 ? "ipv6 " : "");
            return addresses;
        } catch (const std::exception& failure) {
            LogFailure(failure.what());
        }
    }
    return std::nullopt;
}

// With hosts A and B, a failed connection to A is logged, then B is looked up and tried. When none
// is left, the caller closes the link, which raises the connect error.
std::optional<TcpSocket> ConnectionProxy::ConnectToAnyHost(std::optional<std::vector<IpAddress>> addresses) {
    for (; addresses; addresses = LookUpNextHost()) {
        try {
            return TcpSocket(*addresses, port, closing.get_token());
        } catch (const std::exception& failure) {
            LogFailure(failure.what());
        }
    }
    return std::nullopt;
}

void ConnectionProxy::SetClient(TcpSocket client) {
    if (const Socket shared = StartWorking(std::move(client))) {
        receiveThread = std::thread([this, shared] { ReceiveLoop(*shared); });
    }
}

/// Gives nothing when the link has been closed in the meantime: that is for good.
ConnectionProxy::Socket ConnectionProxy::StartWorking(TcpSocket client) {
    // Checking the status and starting the thread under one lock means that a close comes either
    // before, and no thread starts, or after, when `sendThread` is there to be joined.
    const std::scoped_lock lock(eventMutex);
    if (status == WorkingStatus::Close) return nullptr;
    status = WorkingStatus::Working;
    auto shared = std::make_shared<TcpSocket>(std::move(client));
    sendThread = std::thread([this, shared] { SendLoop(*shared); });
    return shared;
}

void ConnectionProxy::ReceiveLoop(TcpSocket& client) {
    FrameReader reader(pike);
    try {
        while (true) {
            if (waitForRoom) waitForRoom(closing.get_token());
            const size_t count = client.Read(reader.Room(), closing.get_token());
            // A read of zero bytes means that the peer has ended the stream; throwing sends it
            // down the same path as other failures.
            if (count == 0) throw Error("[NET] stream not available");
            FrameReader::Result result = reader.Commit(count);

            // Taken only after the blocking calls, so that `Close` need not wait for the network.
            // The status is checked again because the link may have closed during the read, and no
            // event may follow that.
            const std::scoped_lock lock(eventMutex);
            if (status != WorkingStatus::Working) return;
            if (const auto* hello = std::get_if<FrameReader::Hello>(&result)) Shake(hello->seed);
            auto* packet = std::get_if<std::shared_ptr<Packet>>(&result);
            if (packet && onReceiveEvent) onReceiveEvent(std::move(*packet));
        }
    } catch (const std::exception& failure) {
        ReportReadFailure(reader, failure.what());
    }
}

// If the link is no longer working, the failed read is a result of its own close, so it is logged
// only when it cut something short. In the body stage that holds even with no bytes received,
// since the length has already been taken. Otherwise the failure itself closes the link.
void ConnectionProxy::ReportReadFailure(const FrameReader& reader, std::string_view failure) {
    const bool isInBody = reader.CurrentStage() == FrameReader::Stage::Body;
    if (status != WorkingStatus::Working) {
        if (isInBody || reader.Received() > 0) LogFailure(DescribeShortRead(reader));
    } else if (isInBody) {
        Fail(fmt::format("[NET] stream.Read, Error {} ", failure));
    } else {
        Fail(fmt::format("[NET] stream.Read, catch:{}", failure));
    }
}

void ConnectionProxy::Shake(std::uint32_t seed) {
    {
        const std::scoped_lock lock(sendMutex);
        // Frames already queued keep the earlier cipher; those enqueued from here on use the
        // peer's seed. This comes before `onConnectEvent`, whose handler may send at once.
        pike.ctx_init(seed, m_sendContext.emplace());
    }
    isShaked = true;
    Log::Info("[BrakNet.Connect]client Shake Finish...");
    if (onConnectEvent) onConnectEvent();
}

void ConnectionProxy::Send(Packet& packet) {
    // Asked for before the status, so a packet for reading throws even when the link is not
    // working.
    const ByteView frame = packet.Frame();
    if (status == WorkingStatus::Working && !Enqueue(frame)) Fail("[NET] a packet was sent before the hello");
}

// Enciphering and queueing share one lock, because the cipher context runs on from frame to frame
// and the bytes must leave in the order they were enciphered.
bool ConnectionProxy::Enqueue(ByteView frame) {
    const std::scoped_lock lock(sendMutex);
    if (!m_sendContext) return false;
    sendQueue.insert(sendQueue.end(), frame.begin(), frame.end());
    // Only the new tail: with 30 bytes waiting and a frame of 12, bytes 30 to 41 are enciphered,
    // and the first 30 already are.
    Pike::ctx_encode(*m_sendContext, std::span(sendQueue).last(frame.size()));
    sendThreadEvent.notify_one();
    return true;
}

void ConnectionProxy::SendLoop(TcpSocket& client) {
    Bytes batch;
    try {
        // Declared inside the `try`, so it is released before the `catch` calls `Fail`, which
        // takes `eventMutex`.
        std::unique_lock lock(sendMutex);
        // After a stop request this still returns true while bytes are waiting, so they get a last
        // write. It returns false only once the queue is empty.
        while (sendThreadEvent.wait(lock, closing.get_token(), [this] { return !sendQueue.empty(); })) {
            // Swapping lets senders go on queueing during the write, and the two buffers keep
            // their capacity.
            batch.swap(sendQueue);
            lock.unlock();
            client.Write(batch, closing.get_token());
            batch.clear();
            lock.lock();
        }
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

void ConnectionProxy::Fail(std::string_view text) {
    LogFailure(text);
    Close();
}

void ConnectionProxy::Close() {
    const std::scoped_lock lock(eventMutex);
    const WorkingStatus before = status;
    // Lets one call at most raise the closing event, even if both threads fail together or a
    // handler calls `Close` again.
    if (before == WorkingStatus::None || before == WorkingStatus::Close) return;
    status = WorkingStatus::Close;
    closing.request_stop();
    const auto& handler = before == WorkingStatus::Working ? onCloseEvent : onConnectErrorEvent;
    if (handler) handler();
}

} // namespace vorpel
