/*
 * Drives BrakNet from scripts and checks what their callbacks hear, frame by frame. A LinkServer
 * takes the call, a LinkPeer plays the server's side, and the callbacks gather event names and
 * packet types in `heard`. Events and packets queue up while no frame runs, so a test waits for
 * the backlog to reach a known count before it runs a frame. Where a test needs a larger backlog,
 * `BrakNet.noNet` keeps frames from handing anything over.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/base/ScopeExit.h"
#include "net/BrakNet.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/LinkPeer.h"

namespace vorpel {
namespace {

using Frame = LinkPeer::Frame;

class ServerLink : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetGlobal("port", server.Port());
        Listen();
    }

    void Listen() {
        // Kept apart from SetUp because a soft restart destroys the instance, and the callbacks
        // must then be set on the new one. Events are numbered from 0, so 2 is heard as CLOSE,
        // while a packet of type 3 is heard as 3.
        Run(R"(
            net, heard = BrakNet.instance, {}
            local names = {[0] = 'CONNECT', 'CONNECT_ERROR', 'CLOSE'}
            net.onNetEvent = function(event)
                assert(NetEventType[names[event]] == event)
                table.insert(heard, names[event])
            end
            net.onReceivePacketEvent = function(packet) table.insert(heard, tostring(packet.Type)) end)");
    }

    // The hello has been sent on return but perhaps not yet read, so a test must still wait for
    // the CONNECT event.
    LinkPeer Connect(bool isEncode = false) {
        Run(fmt::format("net:Connect('127.0.0.1', port, {})", isEncode));
        LinkPeer peer = server.Accept();
        peer.SendHello();
        return peer;
    }

    static void WaitUntilQueued(size_t count) {
        AwaitPeer([&] { return BrakNet::instance().Backlog() >= count; });
    }

    /// What the scripts are handed in the next frame, once `queued` events and packets wait.
    std::string Heard(size_t queued = 0) {
        // The wait comes first, as a frame run too early would hand over only part of what the
        // test expects.
        WaitUntilQueued(queued);
        Run("heard = {}");
        Frames();
        return Eval<std::string>("table.concat(heard, ' ')");
    }

    LinkServer server;
};

// The Send and Close before any link must leave no trace: the first frame that the peer receives
// is the answer of type 4. The payload 00 00 00 2A reads as 42. Sending the received packet itself
// must raise an error.
TEST_F(ServerLink, CarriesAScriptsDialogue) {
    Run(R"(
        net:Send(Packet(1))
        net:Close()
        net.onReceivePacketEvent = function(packet)
            local answer = Packet(packet.Type + 1)
            answer:WriteString('got ' .. packet:ReadInt())
            net:Send(answer)
            refused = not pcall(net.Send, net, packet)
        end)");
    LinkPeer peer = Connect();
    peer.Send({3, std::string("\0\0\0\x2A", 4)});
    EXPECT_EQ(Heard(2), "CONNECT");
    EXPECT_EQ(peer.Receive(), (Frame{4, LinkPeer::String("got 42")}));
    EXPECT_TRUE(Eval<bool>("refused"));
    // A frame with nothing to hand over must not allocate.
    EXPECT_EQ(CountAllocations([this] { Frames(); }), 0u);

    peer.Close();
    EXPECT_EQ(Heard(1), "CLOSE");
}

TEST_F(ServerLink, HandsOverThreeEventsThenThreePacketsAFrame) {
    // Each empty host list queues one CONNECT_ERROR. With the CONNECT of the real link and its ten
    // packets that makes the 14 entries awaited below.
    Run("BrakNet.noNet = true for i = 1, 3 do net:Connect({}, port, false) end");
    LinkPeer peer = Connect();
    for (int type = 1; type <= 10; ++type) peer.Send({type, ""});
    EXPECT_EQ(Heard(14), "");

    Run("BrakNet.noNet = false");
    // Events and packets have separate limits of three a frame, so packets 1 to 3 are handed over
    // a frame before the CONNECT of their own link.
    for (const char* expected :
         {"CONNECT_ERROR CONNECT_ERROR CONNECT_ERROR 1 2 3", "CONNECT 4 5 6", "7 8 9", "10", ""}) {
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(ServerLink, HandsTheNextLinkNoneOfThePacketsOfTheOldOne) {
    struct Case {
        const char* before;
        size_t queued;
        const char* heard;
    };
    // The old link leaves a CONNECT and five packets. Closing it drops the packets and adds a
    // CLOSE, so the new link's CONNECT and packet make 4 entries. Connecting over it drops them
    // too but reports no CLOSE, which makes 3.
    for (const auto& [before, queued, heard] :
         {Case{"net:Close()", 4, "CONNECT CLOSE CONNECT 9"}, Case{"", 3, "CONNECT CONNECT 9"}}) {
        Run("BrakNet.noNet = true");
        LinkPeer old = Connect();
        for (int type = 1; type <= 5; ++type) old.Send({type, ""});
        WaitUntilQueued(6);
        Run(before);
        LinkPeer peer = Connect();
        peer.Send({9, ""});
        WaitUntilQueued(queued);
        Run("BrakNet.noNet = false");
        EXPECT_EQ(Heard(), heard) << before;
        Run("net:Close()");
        EXPECT_EQ(Heard(), "CLOSE") << before;
    }
}

/// The most that the kernel may buffer of one direction of a TCP connection, at both of its ends.
size_t MostInFlight() {
    size_t most = 0;
    for (const char* side : {"/proc/sys/net/ipv4/tcp_rmem", "/proc/sys/net/ipv4/tcp_wmem"}) {
        std::ifstream sizes(side); // A file of /proc tells no size, which reading a whole file asks for.
        size_t least = 0, usual = 0, largest = 0;
        // The third number in each file is the upper limit.
        sizes >> least >> usual >> largest;
        most += largest;
    }
    return most;
}

TEST_F(ServerLink, HoldsAFloodingServerBackAndLosesNoPacket) {
    const std::string filler(64 << 10, 'x');
    // The queue may pass its limit by one frame: 65536 bytes of filler and a margin of 1024 for
    // what goes with it.
    const size_t mostAFrameAdds = filler.size() + 1024;
    // More than the client may queue and the kernel may buffer, so that a server that is held back cannot send all.
    const int count = static_cast<int>((BrakNet::mostQueuedBytes + MostInFlight()) / filler.size()) + 100;
    Run("BrakNet.noNet = true got = {} net.onReceivePacketEvent = function(packet) got[#got + 1] = packet:ReadInt() "
        "end");
    LinkPeer peer = Connect();
    std::atomic<int> sent = 0;
    std::thread flood([&] {
        try {
            // Each packet starts with its own number, which the script reads back to check the
            // order. `sent` grows only after Send returns, so it stands still while the peer is
            // blocked.
            for (; sent < count; ++sent) peer.Send({1, std::string(AsText(LinkPeer::Ints({0u + sent}))) + filler});
        } catch (const Error&) {
            // The link has given up.
        }
    });
    // Closing the link comes before the join, because it frees a Send that is still blocked. This
    // runs before the thread's destructor, which would end the process if the thread were still
    // joinable.
    const ScopeExit stop([&] {
        Run("net:Close()");
        flood.join();
    });

    AwaitPeer([] { return BrakNet::instance().QueuedBytes() >= BrakNet::mostQueuedBytes; });
    // Waits until 100 ms pass without another packet sent, which shows that the server is held
    // back. Starting at -1 makes sure of at least one such wait.
    for (int before = -1; before != sent;) {
        before = sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(sent, count);
    EXPECT_LE(BrakNet::instance().QueuedBytes(), BrakNet::mostQueuedBytes + mostAFrameAdds);

    Run("BrakNet.noNet = false");
    size_t mostQueued = 0;
    while (Eval<int>("#got") < count) {
        WaitUntilQueued(1);
        // Sampled before each frame empties part of the queue, since reading resumes as the queue
        // drains and must not overshoot the limit then either.
        mostQueued = std::max(mostQueued, BrakNet::instance().QueuedBytes());
        Frames();
    }
    EXPECT_LE(mostQueued, BrakNet::mostQueuedBytes + mostAFrameAdds);
    EXPECT_TRUE(
        Eval<bool>("(function() for i = 1, #got do if got[i] ~= i - 1 then return false end end return true end)()"));
}

TEST_F(ServerLink, DropsWhatNobodyListensForAndOutlivesAFailingCallback) {
    // The CONNECT has no listener and is dropped. The failing callback is added to the one from
    // Listen, which must still hear both packets, while the error is logged once for each.
    Run("net.onNetEvent = nil net.onReceivePacketEvent = {'+=', function() error('bad packet') end}");
    LinkPeer peer = Connect();
    peer.Send({1, ""});
    peer.Send({2, ""});
    EXPECT_EQ(Heard(3), "1 2");
    log.ExpectError("bad packet", 2);
    EXPECT_EQ(BrakNet::instance().Backlog(), 0u);
}

TEST_F(ServerLink, ReportsOneOutcomeForAllItsHosts) {
    LinkServer v6("::1");
    // The first two hosts fail, and only the success of the third may be reported.
    Run(fmt::format("net:Connect({{'127.0.0.2', '', '::1'}}, {}, false)", v6.Port()));
    LinkPeer peer = v6.Accept();
    peer.SendHello();
    EXPECT_EQ(Heard(1), "CONNECT");

    for (const std::string arguments :
         {"{'127.0.0.2', '127.0.0.3'}, port", "{}, port", "'', port", "'localhost', -1"}) {
        Run("net:Connect(" + arguments + ", false)");
        WaitUntilQueued(1);
        // Closing after a failed attempt must not add a CLOSE to the one CONNECT_ERROR.
        Run("net:Close()");
        EXPECT_EQ(Heard(), "CONNECT_ERROR") << arguments;
    }
}

TEST_F(ServerLink, ClosingWhileConnectingTriesNoFurtherHost) {
    // The silent host keeps the first attempt pending. It shares its port with `server`, which
    // would therefore get a caller if the second host were tried.
    LinkServer silent("127.0.0.2", server.Port());
    silent.FallSilent();
    Run("net:Connect({'127.0.0.2', '127.0.0.1'}, port, false) net:Send(Packet(1)) net:Close() net:Close()");
    EXPECT_EQ(Heard(), "CONNECT_ERROR");

    EndWorld();
    EXPECT_FALSE(server.HasCaller());
    EXPECT_THAT(log.Take(LogLevel::Info), testing::Not(testing::Contains(HasSubstr("127.0.0.1"))));
}

TEST_F(ServerLink, InEncodeModeEachLinkWaitsForItsShakeReply) {
    // The first packet of type 0 is taken as the shake reply and not handed on, while the second
    // is an ordinary packet.
    LinkPeer first = Connect(true);
    first.Send({0, "seed"});
    first.Send({0, "data"});
    EXPECT_EQ(Heard(2), "CONNECT 0");

    LinkPeer second = Connect(true);
    EXPECT_EQ(first.ReadToEnd(), 0u);
    // A reply of type 5 is an error but leaves the link open: the right reply that follows still
    // brings CONNECT, and packet 6 comes through.
    second.Send({5, "seed"});
    EXPECT_EQ(Heard(1), "CONNECT_ERROR");
    log.ExpectError("Encrypt Shake Error");

    second.Send({0, ""});
    second.Send({6, ""});
    EXPECT_EQ(Heard(2), "CONNECT 6");
}

TEST_F(ServerLink, ACallbackMayReconnectOrDestroyIt) {
    // Event 2 is CLOSE, so the callback connects again from within the handling of the old link's
    // end.
    Run("net.onNetEvent = {'+=', function(event) if event == 2 then net:Connect('localhost', port, false) end end}");
    Connect().Close();
    EXPECT_EQ(Heard(2), "CONNECT CLOSE");

    LinkPeer peer = server.Accept();
    Run("net.onNetEvent = function() Engine.DestroyImmediate(net.gameObject) end");
    peer.SendHello();
    Heard(1);
    EXPECT_EQ(peer.ReadToEnd(), 0u);
}

TEST_F(ServerLink, ASoftRestartEndsItSilentlyInAnyState) {
    const auto restart = [this] {
        SingtonMng::Destroy();
        // Whether the CONNECT was heard depends on how much of the hello had been read by then,
        // but a CLOSE must never be heard.
        EXPECT_THAT(Heard(), testing::AnyOf("", "CONNECT"));
        EXPECT_FALSE(SingtonMng::Contains<BrakNet>());
        Listen();
    };

    LinkServer silent("127.0.0.2", server.Port());
    silent.FallSilent();
    Run("net:Connect('127.0.0.2', port, false)");
    restart();

    // Before and within the hello, between frames, within a length and within a body.
    for (const size_t sent : {0, 5, 12, 14, 18}) {
        Run("net:Connect('127.0.0.1', port, false)");
        LinkPeer peer = server.Accept();
        Bytes stream = peer.Hello();
        std::ranges::copy(peer.Encipher(Frame{1, ""}), std::back_inserter(stream));
        peer.SendRaw(ByteView(stream).first(sent));
        restart();
        EXPECT_EQ(peer.ReadToEnd(), 0u);
        EXPECT_EQ(Heard(), "");
    }
}

} // namespace
} // namespace vorpel
