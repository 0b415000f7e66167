#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/registry/SingtonMng.h"
#include "engine/io/Tcp.h"
#include "net/ConnectionProxy.h"
#include "net/Packet.h"
#include "net/SynchronizedQueue.h"

namespace vorpel {

/// The script console: a tool on the same device connects, runs script text and hears what the scripts log
/// (docs/protocol.md). It does nothing until a script starts it, and ends with a soft restart.
class LuaBreakPoint final : public Behaviour, public ISington {
public:
    static void Describe(Class<LuaBreakPoint, Behaviour>& c);

    static constexpr int port = 13214;

    static LuaBreakPoint& instance() { return SingtonMng::GetMono<LuaBreakPoint>(); }

    /// Sends the tool, if there is one, a packet of type `cmd` that holds the text.
    static void Write(int cmd, std::string_view text);

    /// Holds up the game until the tool's next packet. Null when there is no tool, or as soon as it goes.
    static std::shared_ptr<Packet> Read();

    /// Gets the tool's packets other than script text.
    Callback<void(std::shared_ptr<Packet>)> msgIn;

    /// Call it once: each call forwards every line once more.
    void StartDebug();

    void SingtonInit() override {}
    void Update() override;
    void GiveBack() override;

private:
    void Listen();
    void AcceptLoop(TcpListener& server, const std::stop_token& stop);
    void AdoptWaitingTool();
    void RunScript(const std::string& text);
    void SendLine(const std::string& line);
    void Send(int type, std::string_view text);
    bool HasLink() const;

    SynchronizedQueue<std::shared_ptr<Packet>> packetQueue;
    std::unique_ptr<ConnectionProxy> client;

    std::mutex waitingMutex;
    std::optional<TcpSocket> _tcpClient; ///< The latest tool to have connected, until it is its turn.
    std::jthread handle_listen;
};

} // namespace vorpel
