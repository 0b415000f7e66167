/*
 * Runs host lookup and TCP connecting against a local test server: names resolve or throw, a
 * socket goes on to the next address when one refuses or stays silent, and bad ports and dead
 * peers end in an Error.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/Tcp.h"
#include "support/LinkPeer.h"

namespace vorpel {
namespace {

using testing::Contains;
using testing::Field;

const IpAddress bothKinds[] = {{"::1"}, {"127.0.0.1"}};

TEST(Tcp, LooksUpNamesAndRefusesWhatIsNone) {
    EXPECT_THAT(LookUpHost("localhost", {}), Contains(Field(&IpAddress::text, "127.0.0.1")));
    EXPECT_TRUE(LookUpHost("::1", {}).at(0).IsV6());
    // The given length of 11 keeps the NUL inside the second name; read as a C string it would be
    // plain localhost and resolve.
    for (const std::string& host : {std::string(), std::string("localhost\0x", 11), std::string(300, '.')}) {
        EXPECT_THROW(LookUpHost(host, {}), Error) << host;
    }
}

TEST(Tcp, ReachesTheIpv4AddressWhenIpv6RefusesOrIsSilent) {
    LinkServer v4;
    const std::string expected = fmt::format("127.0.0.1:{}", v4.Port());
    EXPECT_EQ(TcpSocket(bothKinds, v4.Port(), {}).RemoteEndPoint(), expected);

    LinkServer v6("::1", v4.Port());
    EXPECT_EQ(TcpSocket(bothKinds, v4.Port(), {}).RemoteEndPoint(), fmt::format("::1:{}", v4.Port()));

    v6.FallSilent();
    EXPECT_EQ(TcpSocket(bothKinds, v4.Port(), {}).RemoteEndPoint(), expected);
}

TEST(Tcp, RefusesAPortThatWouldWrapToAGoodOne) {
    LinkServer server;
    // With port 5000 these are 70536 and -60536, and both cut to 16 bits give 5000 again, where a
    // server listens.
    EXPECT_THROW(TcpSocket(bothKinds, server.Port() + 65536, {}), Error);
    EXPECT_THROW(TcpSocket(bothKinds, server.Port() - 65536, {}), Error);
}

TEST(Tcp, WritingToAClosedPeerThrowsAndRaisesNoSignal) {
    LinkServer server;
    TcpSocket socket(bothKinds, server.Port(), {});
    server.Accept().Reset();
    const Bytes plenty(16 << 20);
    // The first failure is the reset. It is the second that comes with SIGPIPE.
    EXPECT_THROW(socket.Write(plenty, {}), Error);
    EXPECT_THROW(socket.Write(plenty, {}), Error);
}

} // namespace
} // namespace vorpel
