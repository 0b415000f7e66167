#include "net/BrakNet.h"

namespace vorpel {
namespace {

constexpr size_t mostPerFrame = 3;
constexpr int shakeReplyType = 0;

/// What a queued packet holds besides its bytes: itself, its shared blocks and their allocations. A server that sends
/// frames of no payload then fills the queue as surely as one that sends long ones.
constexpr size_t packetOverhead = sizeof(Packet) + 128;

size_t QueuedSizeOf(const Packet& packet) {
    return static_cast<size_t>(packet.Size()) + packetOverhead;
}

template <class T>
void HandOver(SynchronizedQueue<T>& queue, size_t most, const Callback<void(T)>& callback) {
    for (size_t count = 0; count < most; ++count) {
        std::optional<T> oldest = queue.Take();
        if (!oldest) return;
        callback(*std::move(oldest));
    }
}

} // namespace

static void Describe(Class<NetEventType>& c) {
    c.Constant("CONNECT", NetEventType::CONNECT);
    c.Constant("CONNECT_ERROR", NetEventType::CONNECT_ERROR);
    c.Constant("CLOSE", NetEventType::CLOSE);
}
VORPEL_REGISTER(NetEventType);

void BrakNet::Describe(Class<BrakNet, Behaviour>& c) {
    c.Property<&BrakNet::instance>("instance");
    c.Field<&BrakNet::noNet>("noNet");
    c.Field<&BrakNet::onNetEvent>("onNetEvent", Writable);
    c.Field<&BrakNet::onReceivePacketEvent>("onReceivePacketEvent", Writable);
    c.Method<&BrakNet::SingtonInit>("SingtonInit");
    c.Method<&BrakNet::Connect>("Connect");
    c.Method("Connect", [](BrakNet& self, const std::string& host, int port, bool isEncode) {
        self.Connect({host}, port, isEncode);
    });
    c.Method<&BrakNet::Send>("Send");
    c.Method<&BrakNet::Close>("Close");
}
VORPEL_REGISTER(BrakNet);

void BrakNet::Connect(std::vector<std::string> hosts, int port, bool isEncode) {
    Clear();
    cp = std::make_unique<ConnectionProxy>(LinkKeys::FromSettings());
    cp->onCloseEvent = [this] { eventQueue.Add(NetEventType::CLOSE); };
    cp->onConnectErrorEvent = [this] { eventQueue.Add(NetEventType::CONNECT_ERROR); };
    cp->onConnectEvent = [this, isEncode] {
        if (!isEncode) eventQueue.Add(NetEventType::CONNECT);
    };
    cp->onReceiveEvent = [this, isEncode](std::shared_ptr<Packet> packet) {
        if (isEncode && !encoder) {
            TakeShakeReply(*packet);
        } else {
            const size_t bytes = QueuedSizeOf(*packet);
            packetQueue.Add(std::move(packet), bytes);
        }
    };
    cp->waitForRoom = [this](std::stop_token closing) { packetQueue.WaitForRoom(mostQueuedBytes, closing); };
    cp->Connect(std::move(hosts), port);
}

void BrakNet::TakeShakeReply(const Packet& reply) {
    encoder = reply.Type() == shakeReplyType;
    if (!encoder) Log::Error("Encrypt Shake Error");
    eventQueue.Add(encoder ? NetEventType::CONNECT : NetEventType::CONNECT_ERROR);
}

void BrakNet::Send(Packet& packet) {
    if (cp) cp->Send(packet);
}

void BrakNet::Close() {
    if (cp) cp->Close();
}

/// The old link's packets go with it: the scripts would take them for the next link's.
void BrakNet::Clear() {
    cp.reset();
    packetQueue.Clear();
    encoder = false;
}

void BrakNet::Update() {
    if (*noNet) return;
    // A packet that comes after the events have been looked at must wait, or it could overtake its own `CONNECT`.
    const size_t packets = packetQueue.Count();
    HandOver(eventQueue, mostPerFrame, onNetEvent);
    HandOver(packetQueue, std::min(packets, mostPerFrame), onReceivePacketEvent);
}

} // namespace vorpel
