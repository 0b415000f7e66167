/*
 * Tests ConnectionProxy alone, without scripts or frames, against a LinkPeer that can send whole
 * frames, raw bytes or a reset. The proxy's callbacks add short texts to the journal `events`,
 * such as `connect` or `3:abc` for a packet, and its log lines go to `lines`. As these may come
 * from other threads, a test waits for a number of entries and then compares all that have
 * arrived. Calling Connect again replaces the proxy, but the server and both journals stay for the
 * whole test.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "net/ConnectionProxy.h"
#include "net/FrameReader.h"
#include "net/Packet.h"
#include "support/LinkPeer.h"

namespace vorpel {
namespace {

using namespace testing;
using Frame = LinkPeer::Frame;
using Status = ConnectionProxy::WorkingStatus;

/// Texts that several threads add to.
class Journal {
public:
    void Add(std::string entry) {
        const std::scoped_lock lock(mutex);
        entries.push_back(std::move(entry));
    }

    /// Waits for `count` entries, then takes all that there are.
    std::vector<std::string> Take(size_t count = 0) {
        // The lock is held only for each look, so that other threads can add entries in between.
        // Whatever arrives after the last look is taken as well, which lets a test notice an entry
        // too many.
        AwaitPeer([&] {
            const std::scoped_lock lock(mutex);
            return entries.size() >= count;
        });
        const std::scoped_lock lock(mutex);
        return std::exchange(entries, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> entries;
};

class Link : public Test {
protected:
    void Connect() { Connect({"127.0.0.1"}, server.Port()); }

    void Connect(std::vector<std::string> hosts, int port) {
        // Destroys the previous proxy, if there is one, before making the new one. The callbacks
        // are set before Connect, since events may follow at once.
        link.emplace(LinkKeys{LinkPeer::seedMask, LinkPeer::preHelloSeed});
        link->onConnectEvent = [this] { events.Add("connect"); };
        link->onConnectErrorEvent = [this] { events.Add("error"); };
        // Closes the proxy from inside its own close event, so each test that ends in a close also
        // checks that this neither hangs nor reports twice. The reference avoids reading `link`,
        // which the test's thread may be changing.
        link->onCloseEvent = [this, &closing = *link] {
            closing.Close();
            events.Add("close");
        };
        link->onReceiveEvent = [this](std::shared_ptr<Packet> packet) {
            // Size() counts the four bytes of the type, so a packet of size 7 has a payload of 3.
            events.Add(fmt::format("{}:{}", packet->Type(), AsText(*packet->ReadBytes(packet->Size() - 4))));
        };
        link->Connect(std::move(hosts), port);
    }

    LinkPeer ConnectAndShake() {
        Connect();
        LinkPeer peer = server.Accept();
        peer.SendHello();
        EXPECT_THAT(events.Take(1), ElementsAre("connect"));
        return peer;
    }

    void Send(int type, std::string_view payload) {
        Packet packet(type);
        packet.WriteBytes(AsBytes(payload));
        link->Send(packet);
    }

    /// The hello and two frames, of 12, 11 and 8 bytes.
    static Bytes Dialogue(LinkPeer& peer) {
        Bytes bytes = peer.Hello();
        // Frames are enciphered in the order in which they are sent, after the hello has been
        // made.
        for (const Frame& frame : {Frame{3, "abc"}, Frame{-4, ""}}) {
            std::ranges::copy(peer.Encipher(frame), std::back_inserter(bytes));
        }
        return bytes;
    }

    LinkServer server;
    Journal events;
    Journal lines;
    Log::Listener listener{[this](LogLevel level, std::string_view line) {
        // A line of any other level fails the test, so even broken links may log only at Info.
        EXPECT_EQ(level, LogLevel::Info) << line;
        lines.Add(std::string(line));
    }};
    // Declared last and so destroyed first, while the journals and the listener that it reports to
    // still exist.
    std::optional<ConnectionProxy> link;
};

TEST_F(Link, ReceivesTheSameWhereverTheStreamIsSplit) {
    // A cut at 0 leaves everything in one segment.
    for (size_t cut = 0; cut < 31; ++cut) {
        Connect();
        LinkPeer peer = server.Accept();
        const Bytes bytes = Dialogue(peer);
        peer.SendRaw(ByteView(bytes).first(cut));
        // Once an answer has come through, the link has had every chance to read the first piece alone.
        AwaitPeer([&] { return link->Status() == Status::Working; });
        Send(1, "");
        AwaitPeer([&] { return peer.HasInput(); });
        peer.SendRaw(ByteView(bytes).subspan(cut));
        EXPECT_THAT(events.Take(3), ElementsAre("connect", "3:abc", "-4:")) << cut;
        // Destroying the proxy reports no close, so the next round starts with an empty journal.
        link.reset();
    }
}

TEST_F(Link, ReceivesFramesUpToTheLongest) {
    LinkPeer peer = ConnectAndShake();
    for (const size_t length : {204801, 5, FrameReader::longestFrame}) {
        // A frame's length counts the type's four bytes, so length 5 leaves the payload `y`. The
        // differing last byte shows that the end of a long payload arrived too.
        const std::string payload = std::string(length - 5, 'x') + "y";
        peer.Send({9, payload});
        EXPECT_TRUE(events.Take(1).at(0) == "9:" + payload) << length;
    }
}

TEST_F(Link, SendsWithThePreHelloSeedUntilTheHelloReseeds) {
    Connect();
    LinkPeer peer = server.Accept();
    // The link counts as working once connected, before any hello, and what is sent then must use
    // the seed agreed beforehand.
    AwaitPeer([&] { return link->Status() == Status::Working; });
    Send(1, "early");
    EXPECT_EQ(peer.Receive(), (Frame{1, "early"}));

    peer.SendHello();
    // The connect event marks the change of seed, so everything sent after it must use the new
    // one.
    events.Take(1);
    // With four bytes each for length and type, this payload fills the buffer to its last byte.
    // Short and full packets take turns, and all are sent before the peer reads any, so order and
    // cipher must hold across the queue.
    const std::string full(Packet::BufferSize - 8, 'z');
    for (int type = 0; type < 50; ++type) Send(type, type % 2 ? full : "late");
    for (int type = 0; type < 50; ++type) ASSERT_EQ(peer.Receive(), (Frame{type, type % 2 ? full : "late"}));
}

TEST_F(Link, SendsACopyOfThePacketAndRefusesOneNotForWriting) {
    LinkPeer peer = ConnectAndShake();
    Packet packet(5);
    packet.WriteChar('a');
    link->Send(packet);
    // The same packet is sent twice and then changed. The peer must still get two frames as they
    // were and a third with the new type and both characters.
    link->Send(packet);
    packet.SetType(6);
    packet.WriteChar('b');

    Packet received, refilled(1);
    // Set makes a packet one for reading, whether it was made empty or with a type for writing.
    received.Set(8, Bytes(8), 0);
    refilled.Set(8, Bytes(8), 0);
    EXPECT_THROW(link->Send(received), Error);
    EXPECT_THROW(link->Send(refilled), Error);

    link->Send(packet);
    for (const Frame& frame : {Frame{5, "a"}, Frame{5, "a"}, Frame{6, "ab"}}) EXPECT_EQ(peer.Receive(), frame);
}

TEST_F(Link, ClosesOnceAndStillDeliversWhatWasSent) {
    LinkPeer peer = ConnectAndShake();
    Send(1, "goodbye");
    link->Close();
    link->Close();
    // Sending on a closed link is ignored without an error.
    Send(2, "too late");
    EXPECT_EQ(peer.Receive(), (Frame{1, "goodbye"}));
    EXPECT_EQ(peer.ReadToEnd(), 0u);
    link.reset();
    EXPECT_THAT(events.Take(), ElementsAre("close"));
}

TEST_F(Link, FallsBackOverItsHostsAndSaysSo) {
    // The empty host fails before a connection is begun, and `::1` fails because the server
    // listens on IPv4 only. The fourth host must not appear in the log, as the third succeeds.
    Connect({"", "::1", "127.0.0.1", "127.0.0.2"}, server.Port());
    LinkPeer peer = server.Accept();
    peer.SendHello();
    EXPECT_THAT(events.Take(1), ElementsAre("connect"));

    const auto trying = [&](auto host) { return fmt::format("[BrakNet.Connect] Connect({}:{})", host, server.Port()); };
    EXPECT_THAT(lines.Take(),
                ElementsAre(trying(""), StartsWith("[CONNECT ERROR]"), trying("::1"),
                            "[BrakNet.Connect]client.BeginConnect ipv6 async...", StartsWith("[CONNECT ERROR]"),
                            trying("127.0.0.1"), "[BrakNet.Connect]client.BeginConnect async...",
                            "[BrakNet.Connect]client Connected...", "[BrakNet.Connect]client Shake Finish..."));
    link.reset();
}

TEST_F(Link, ReportsAPeerThatClosesOrResetsAtAnyByte) {
    for (size_t cut = 0; cut <= 23; ++cut) {
        for (const bool isReset : {false, true}) {
            SCOPED_TRACE(fmt::format("after {} bytes, reset {}", cut, isReset));
            Connect();
            LinkPeer peer = server.Accept();
            AwaitPeer([&] { return link->Status() == Status::Working; });
            peer.SendRaw(ByteView(Dialogue(peer)).first(cut));
            isReset ? peer.Reset() : peer.Close();

            std::vector<std::string> expected;
            // The hello is whole at 12 bytes and the first frame at 23. A cut at 14 therefore
            // gives connect and close, and only a cut at 23 gives the packet as well.
            if (cut >= 12) expected.push_back("connect");
            if (cut == 23) expected.push_back("3:abc");
            expected.push_back("close");
            AwaitPeer([&] { return link->Status() == Status::Close; });
            EXPECT_EQ(events.Take(expected.size()), expected);

            const char* cause = isReset ? "Connection reset by peer" : "[NET] stream not available";
            // Bytes 12 to 15 are the frame's length and the next seven its body. A failure is
            // worded differently once the length is known, even if no byte of the body has come.
            const bool isInBody = cut >= 16 && cut < 23;
            EXPECT_EQ(lines.Take().back(), isInBody ? fmt::format("[CONNECT ERROR][NET] stream.Read, Error {} ", cause)
                                                    : fmt::format("[CONNECT ERROR][NET] stream.Read, catch:{}", cause));
        }
    }
}

TEST_F(Link, ClosesAtAWrongHello) {
    // All three have the 12 bytes of a whole hello, so they are refused for their content and not
    // for a missing rest.
    for (const Bytes& hello : {LinkPeer::Ints({9, 0, 1}), LinkPeer::Ints({8, 1, 1}), CopyBytes("HTTP/1.1 400")}) {
        Connect();
        LinkPeer peer = server.Accept();
        peer.SendRaw(hello);
        EXPECT_THAT(events.Take(1), ElementsAre("close"));
        EXPECT_THAT(lines.Take().back(), AllOf(StartsWith("[CONNECT ERROR]"), HasSubstr("hello")));
        EXPECT_EQ(peer.ReadToEnd(), 0u);
    }
}

TEST_F(Link, ClosesAtAnImpossibleLength) {
    // 0 and 3 cannot hold the four bytes of a type, the third is one byte over 16 MiB, and the
    // last two would be negative as signed numbers.
    for (const std::uint32_t length : {0u, 3u, (16u << 20) + 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        LinkPeer peer = ConnectAndShake();
        peer.SendRaw(peer.Encipher(LinkPeer::Ints({length})));
        EXPECT_THAT(events.Take(1), ElementsAre("close")) << length;
        EXPECT_THAT(lines.Take().back(), AllOf(StartsWith("[CONNECT ERROR]"), HasSubstr("length")));
    }
}

TEST_F(Link, SurvivesRandomBytesInPlaceOfFrames) {
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        LinkPeer peer = ConnectAndShake();
        Bytes noise(1 + random() % 300);
        std::ranges::generate(noise, std::ref(random));
        peer.SendRaw(noise);
        peer.Close();
        // Noise may decipher to an impossible length or to a frame that the peer's close cuts
        // short, and either must end in a single close.
        EXPECT_THAT(events.Take(1), ElementsAre("close"));
    }
}

TEST_F(Link, GoesPromptlyAndSilentlyWhileThePeerTakesNothing) {
    LinkPeer peer = ConnectAndShake();
    const std::string payload(4000, 'x');
    // These 12 MB are never read by the peer, so much may still be unsent when the link goes. Its
    // destructor must not wait for that, nor report a close.
    for (int i = 0; i < 3000; ++i) Send(1, payload);
    link.reset();
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(Link, LeavesNoThreadOrDescriptorAfterAThousandCycles) {
    // Whatever the process sets up once, such as a sanitizer's thread, is there after this.
    ConnectAndShake().Close();
    events.Take(1);
    link.reset();
    const size_t threads = CountOwn("task"), descriptors = CountOwn("fd");

    for (int cycle = 0; cycle < 1000; ++cycle) {
        if (cycle % 2) {
            LinkPeer peer = ConnectAndShake();
            // Of the odd cycles, 1, 5 and so on are closed from this side, and 3, 7 and so on are
            // reset by the peer.
            cycle % 4 == 1 ? link->Close() : peer.Reset();
            ASSERT_THAT(events.Take(1), ElementsAre("close"));
        } else {
            // The close races the connect, which must not bring the link back.
            LinkServer other;
            Connect({"127.0.0.1"}, other.Port());
            // Cycles 2, 6 and so on close after the call has reached the server, while 0, 4 and so
            // on close at once.
            if (cycle % 4) AwaitPeer([&] { return other.HasCaller(); });
            link->Close();
            // Nothing is waited for, so the event must have been reported by the time Close
            // returns. How far the connect had got decides which of the two it is.
            ASSERT_THAT(events.Take(), ElementsAre(AnyOf("error", "close")));
            if (cycle % 4) other.Accept().ReadToEnd();
            ASSERT_EQ(link->Status(), Status::Close);
        }
    }
    link.reset();
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_EQ(CountOwn("fd"), descriptors);
    // A thread that has ended may still be counted for a moment, so this count is awaited and not
    // compared at once.
    AwaitPeer([&] { return CountOwn("task") <= threads; });
}

} // namespace
} // namespace vorpel
