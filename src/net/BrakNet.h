#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/registry/SingtonMng.h"
#include "net/ConnectionProxy.h"
#include "net/Packet.h"
#include "net/SynchronizedQueue.h"

namespace vorpel {

enum class NetEventType { CONNECT, CONNECT_ERROR, CLOSE };

/// The scripts' way to the game server. It keeps one link, and hands its events and packets over on the main thread,
/// a few each frame. It never reconnects by itself.
class BrakNet final : public Behaviour, public ISington {
public:
    static void Describe(Class<BrakNet, Behaviour>& c);

    static BrakNet& instance() { return SingtonMng::GetMono<BrakNet>(); }

    /// How much the packets waiting for the scripts may hold before the link stops reading. A server that sends
    /// faster than the scripts take is held back by TCP; nothing is dropped.
    static constexpr size_t mostQueuedBytes = 8 << 20;

    /// While this is set nothing is handed over, and the queues fill.
    static inline Static<bool> noNet;

    Callback<void(NetEventType)> onNetEvent;
    Callback<void(std::shared_ptr<Packet>)> onReceivePacketEvent;

    /// Replaces the link; the old one goes without an event, and the packets it received that wait go with it.
    /// With `isEncode`, `CONNECT` waits for the shake reply.
    void Connect(std::vector<std::string> hosts, int port, bool isEncode);
    void Send(Packet& packet);
    void Close();

    /// The events and packets that have yet to be handed over.
    size_t Backlog() const { return eventQueue.Count() + packetQueue.Count(); }

    /// What the packets that have yet to be handed over hold, their own bookkeeping included.
    size_t QueuedBytes() const { return packetQueue.ByteCount(); }

    void SingtonInit() override {}
    void Update() override;
    void GiveBack() override { Clear(); }

private:
    void Clear();
    void TakeShakeReply(const Packet& reply);

    SynchronizedQueue<NetEventType> eventQueue;
    SynchronizedQueue<std::shared_ptr<Packet>> packetQueue;
    bool encoder = false; ///< The shake reply has come. It belongs to the receive thread while there is a link.
    std::unique_ptr<ConnectionProxy> cp;
};

} // namespace vorpel
