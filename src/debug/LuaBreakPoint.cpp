/*
 * Serves one tool at a time over a local TCP connection. A listening thread accepts sockets and
 * parks the latest in `_tcpClient`; Update, on the main thread, adopts it once the current link is
 * gone and wraps it in a ConnectionProxy. Packets from the link enter `packetQueue`, from which
 * Update takes one a frame, running script text and giving the rest to `msgIn`, while Read takes
 * the next one directly. The log and error hooks send lines the other way. `waitingMutex` guards
 * `_tcpClient`, which both threads write.
 */
#include "debug/LuaBreakPoint.h"

#include "engine/base/Utf.h"
#include "engine/script/LuaState.h"

namespace vorpel {
namespace {

constexpr int scriptType = 99;
constexpr int lineType = 301;

/// As much of the line as one packet holds, in whole characters.
std::string CutToFit(std::string_view line) {
    std::string fitted;
    for (size_t position = 0; position < line.size();) {
        const size_t before = fitted.size();
        AppendCharacter(fitted, NextCharacter(line, position));
        // The size is checked after each whole character, and the last one is taken back if it
        // went over. With a limit of 10, nine letters and a three-byte character make 12 bytes,
        // which are cut back to 9 and not, in mid-character, to 10.
        if (fitted.size() > Packet::longestString) return fitted.erase(before);
    }
    return fitted;
}

} // namespace

void LuaBreakPoint::Describe(Class<LuaBreakPoint, Behaviour>& c) {
    c.Doc(
        "The script console: a tool on the same device connects to port 13214, runs script text and hears what the "
        "scripts log (docs/protocol.md). It does nothing until a script starts it, and ends with a soft restart.");
    c.Property<&LuaBreakPoint::instance>("instance")
        .Doc("The one console, made by the singleton registry at first use.");
    c.Field<&LuaBreakPoint::msgIn>("msgIn", Writable)
        .Doc(
            "`msgIn(packet)` is called on the main thread, one a frame, with each packet from the tool that is not "
            "script text.");
    c.Method<&LuaBreakPoint::StartDebug>("StartDebug")
        .Doc(
            "Listens on 127.0.0.1 port 13214 and forwards every logged line and error to the tool; call it once, as "
            "each call forwards every line once more.");
    c.Method<&LuaBreakPoint::Write>("Write").Doc(
        "cmd, text", "Sends the tool, if one is connected, a packet of type `cmd` that holds `text` as a string.");
    c.Method<&LuaBreakPoint::Read>("Read").Doc(
        "Holds up the game until the tool's next packet and gives it; nil at once when there is no tool, or as soon as "
        "it goes.");
    c.Method<&LuaBreakPoint::SingtonInit>("SingtonInit")
        .Doc("Does nothing; the singleton registry calls it as it makes the instance.");
}
VORPEL_REGISTER(LuaBreakPoint);

void LuaBreakPoint::StartDebug() {
    Log::Info("===========LuaBreakPoint START=========");
    packetQueue.Clear();
    Listen();
    *LuaState::logHook += {this, &LuaBreakPoint::SendLine};
    *LuaState::errorHook += {this, &LuaBreakPoint::SendLine};
}

void LuaBreakPoint::Listen() {
    try {
        auto server = std::make_unique<TcpListener>(IpAddress{"127.0.0.1"}, port);
        Log::Write(LogLevel::Info, server->LocalEndPoint());
        handle_listen = std::jthread(
            [this, server = std::move(server)](const std::stop_token& stop) { AcceptLoop(*server, stop); });
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
    }
}

void LuaBreakPoint::AcceptLoop(TcpListener& server, const std::stop_token& stop) {
    try {
        while (true) {
            // Accept waits without the mutex; otherwise Update would hang in AdoptWaitingTool
            // until some tool connects. A newer tool replaces one that is still waiting.
            TcpSocket tool = server.Accept(stop);
            const std::scoped_lock lock(waitingMutex);
            Log::Info("{} Connected!", tool.RemoteEndPoint());
            _tcpClient = std::move(tool);
        }
    } catch (const std::exception& failure) {
        // An exception is the loop's one way out, also when the thread is asked to stop, so only
        // an unasked one is logged as an error.
        if (!stop.stop_requested()) Log::Write(LogLevel::Error, failure.what());
    }
}

void LuaBreakPoint::GiveBack() {
    // Assigning an empty thread asks the old one to stop and joins it, so `_tcpClient` can then be
    // reset without the mutex. The link goes before the queue is cleared, since its handler adds
    // to that queue.
    handle_listen = {};
    _tcpClient.reset();
    client.reset();
    packetQueue.Clear();
}

void LuaBreakPoint::Update() {
    if (!HasLink()) AdoptWaitingTool();

    const std::shared_ptr<Packet> packet = packetQueue.Take().value_or(nullptr);
    if (!packet) return;
    if (packet->Type() == scriptType) {
        RunScript(packet->ReadString());
    } else {
        msgIn(packet);
    }
}

void LuaBreakPoint::AdoptWaitingTool() {
    client.reset();
    std::unique_lock lock(waitingMutex);
    std::optional<TcpSocket> tool = std::exchange(_tcpClient, std::nullopt);
    lock.unlock();
    if (!tool) return;

    Log::Info("==============Debugger Connected==============");
    client = std::make_unique<ConnectionProxy>(LinkKeys::FromSettings());
    // Both handlers are in place before SetClient hands over the socket, so that no early packet
    // is missed.
    client->onReceiveEvent = [this](std::shared_ptr<Packet> packet) { packetQueue.Add(std::move(packet)); };
    client->onCloseEvent = [this] { packetQueue.Clear(); };
    client->SetClient(*std::move(tool));
}

void LuaBreakPoint::RunScript(const std::string& text) {
    try {
        const std::shared_ptr<LuaState> lua = LuaState::Current();
        if (!lua) throw Error("The scripts are not running");
        lua->DoString(text);
    } catch (const Error& failure) {
        SendLine(failure.what());
    }
}

void LuaBreakPoint::SendLine(const std::string& line) {
    // Lines logged before the handshake is done are dropped, not kept for later.
    if (HasLink() && client->IsShaked()) Send(lineType, CutToFit(line));
}

void LuaBreakPoint::Write(int cmd, std::string_view text) {
    LuaBreakPoint& console = instance();
    if (console.HasLink()) console.Send(cmd, text);
}

void LuaBreakPoint::Send(int type, std::string_view text) {
    Packet packet(type);
    packet.WriteString(text);
    client->Send(packet);
}

// Takes packets of any type: script text that arrives during the wait goes to the caller and is
// not run. Update stands still meanwhile, so no waiting tool is adopted.
std::shared_ptr<Packet> LuaBreakPoint::Read() {
    LuaBreakPoint& console = instance();
    // The link's close clears the queue, which ends the wait.
    return console.packetQueue.TakeOrWaitWhile([&] { return console.HasLink(); }).value_or(nullptr);
}

bool LuaBreakPoint::HasLink() const {
    return client && client->Status() == ConnectionProxy::WorkingStatus::Working;
}

} // namespace vorpel
