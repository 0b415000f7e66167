/*
 * Brings what happens on a link's threads to the scripts on the main thread. `Connect` builds a
 * new `ConnectionProxy` whose handlers put events and packets into two queues, and `Update` takes
 * a few of each per frame and passes them to the script callbacks. With `isEncode` a shake reply
 * stands between the two: it is judged on the receive thread and becomes an event instead of a
 * packet. The handlers capture `this`, so the proxy has to end before the state that they touch is
 * reset.
 */
#include "net/BrakNet.h"

namespace vorpel {
namespace {

// Counts for each queue by itself: with 7 packets waiting and no new ones, three frames hand over
// 3, 3 and 1.
constexpr size_t mostPerFrame = 3;
constexpr int shakeReplyType = 0;

/// What a queued packet holds besides its bytes: itself, its shared blocks and their allocations. A server that sends
/// frames of no payload then fills the queue as surely as one that sends long ones.
constexpr size_t packetOverhead = sizeof(Packet) + 128;

// This is the amount that `WaitForRoom` weighs against `mostQueuedBytes`.
size_t QueuedSizeOf(const Packet& packet) {
    return static_cast<size_t>(packet.Size()) + packetOverhead;
}

// An item has left the queue before its callback runs, so a callback may replace the link, which
// clears the packet queue, without touching the item in hand. An empty queue ends the loop early.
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
    c.Doc("What happened to the server link, as `BrakNet.onNetEvent` reports it.");
    c.Constant("CONNECT", NetEventType::CONNECT)
        .Doc("The link works: the server's hello has come, and with `isEncode` its shake reply too.");
    c.Constant("CONNECT_ERROR", NetEventType::CONNECT_ERROR)
        .Doc("No host answered, the shake reply was wrong, or the link was closed while it was connecting.");
    c.Constant("CLOSE", NetEventType::CLOSE).Doc("The link was closed, by either side, after it had worked.");
}
VORPEL_REGISTER(NetEventType);

void BrakNet::Describe(Class<BrakNet, Behaviour>& c) {
    c.Doc(
        "The scripts' way to the game server. It keeps one link, and hands its events and packets over on the main "
        "thread, three of each a frame. It never reconnects by itself.");
    c.Property<&BrakNet::instance>("instance").Doc("The one `BrakNet`, made by the singleton registry at first use.");
    c.Field<&BrakNet::noNet>("noNet").Doc(
        "While true nothing is handed over to the scripts, and events and packets wait; a server that sends on is held "
        "back.");
    c.Field<&BrakNet::onNetEvent>("onNetEvent", Writable)
        .Doc(
            "`onNetEvent(type)` is called on the main thread with a `NetEventType`, up to three a frame, before that "
            "frame's packets.");
    c.Field<&BrakNet::onReceivePacketEvent>("onReceivePacketEvent", Writable)
        .Doc(
            "`onReceivePacketEvent(packet)` is called on the main thread with each `Packet` received, for reading, up "
            "to three a frame.");
    c.Method<&BrakNet::SingtonInit>("SingtonInit")
        .Doc("Does nothing; the singleton registry calls it as it makes the instance.");
    c.Method<&BrakNet::Connect>("Connect").Doc(
        "hosts, port, isEncode",
        "Replaces the link with one to the first of `hosts` that answers on `port`; the old one goes silently. With "
        "`isEncode`, `CONNECT` waits for the shake reply.");
    // Wraps the single host in a list, so both forms take the same path.
    c.Method("Connect", [](BrakNet& self, const std::string& host, int port,
                           bool isEncode) { self.Connect({host}, port, isEncode); })
        .Doc("host, port, isEncode",
             "Replaces the link with one to `host` on `port`, as the form with a list of hosts does.");
    c.Method<&BrakNet::Send>("Send").Doc("packet",
                                         "Sends a copy of `packet`'s finished frame if the link works, and drops it "
                                         "otherwise; a packet for reading is an error.");
    c.Method<&BrakNet::Close>("Close").Doc(
        "Closes the link: `CLOSE` follows if it worked, `CONNECT_ERROR` if it was still connecting; without a link "
        "nothing happens.");
}
VORPEL_REGISTER(BrakNet);

// The handlers are set before `cp->Connect`, because the receive thread reads them as soon as it
// starts. If no host has an address, the error handler already runs inside that call, on this
// thread; the scripts still hear of it through the queue.
void BrakNet::Connect(std::vector<std::string> hosts, int port, bool isEncode) {
    Clear();
    cp = std::make_unique<ConnectionProxy>(LinkKeys::FromSettings());
    cp->onCloseEvent = [this] { eventQueue.Add(NetEventType::CLOSE); };
    cp->onConnectErrorEvent = [this] { eventQueue.Add(NetEventType::CONNECT_ERROR); };
    // The hello alone is enough without `isEncode`. Otherwise `TakeShakeReply` adds the event.
    cp->onConnectEvent = [this, isEncode] {
        if (!isEncode) eventQueue.Add(NetEventType::CONNECT);
    };
    cp->onReceiveEvent = [this, isEncode](std::shared_ptr<Packet> packet) {
        if (isEncode && !encoder) {
            TakeShakeReply(*packet);
        } else {
            // Measured first, since `packet` is empty once it has been moved from.
            const size_t bytes = QueuedSizeOf(*packet);
            packetQueue.Add(std::move(packet), bytes);
        }
    };
    // Blocks the receive thread while the queue is full. The token ends the wait when the link
    // closes; without it, joining that thread in `Clear` could hang.
    cp->waitForRoom = [this](std::stop_token closing) { packetQueue.WaitForRoom(mostQueuedBytes, closing); };
    cp->Connect(std::move(hosts), port);
}

// Runs on the receive thread, inside the link's event lock. The reply itself never reaches the
// packet queue.
void BrakNet::TakeShakeReply(const Packet& reply) {
    encoder = reply.Type() == shakeReplyType;
    if (!encoder) Log::Error("Encrypt Shake Error");
    eventQueue.Add(encoder ? NetEventType::CONNECT : NetEventType::CONNECT_ERROR);
}

void BrakNet::Send(Packet& packet) {
    if (cp) cp->Send(packet);
}

// Keeps the proxy, so packets that have already arrived are still handed over. `Clear` is what
// drops them.
void BrakNet::Close() {
    if (cp) cp->Close();
}

/// The old link's packets go with it: the scripts would take them for the next link's.
void BrakNet::Clear() {
    // Goes first, since it joins the link's threads. Until then the receive thread could still add
    // a packet or write `encoder` after they had been reset.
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
