#include <ctime>

#include "debug/LuaBreakPoint.h"
#include "support/ConsolePort.h"
#include "support/EngineTest.h"
#include "support/LinkPeer.h"

namespace vorpel {
namespace {

using Frame = LinkPeer::Frame;

Frame Text(int type, std::string_view text) {
    return {type, LinkPeer::String(text)};
}

class Console : public EngineTest {
protected:
    void Start() { Run("LuaBreakPoint.instance:StartDebug()"); }

    bool HasLogged(std::string_view text) {
        return std::ranges::any_of(log.Take(LogLevel::Info), [&](auto& line) { return line.ends_with(text); });
    }

    void AwaitAdoption() {
        ASSERT_TRUE(FramesUntil([&] { return HasLogged("==============Debugger Connected=============="); }));
    }

    /// A tool that has connected, and been accepted but not yet adopted.
    LinkPeer Knock() {
        LinkPeer tool(LuaBreakPoint::port);
        AwaitPeer([&] { return HasLogged(" Connected!"); });
        return tool;
    }

    void Shake(LinkPeer& tool) {
        tool.SendHello();
        EXPECT_EQ(Ask(tool, "print('ready')"), Text(301, "ready"));
    }

    LinkPeer Attach() {
        LinkPeer tool(LuaBreakPoint::port);
        Shake(tool);
        return tool;
    }

    Frame Ask(LinkPeer& tool, std::string_view script) {
        tool.Send(Text(99, script));
        EXPECT_TRUE(FramesUntil([&] { return tool.HasInput(); }));
        return tool.Receive();
    }

    ConsolePort turn;
};

TEST_F(Console, RunsScriptTextAndSendsBackItsErrors) {
    Start();
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("===========LuaBreakPoint START=========", "127.0.0.1:13214"));
    LinkPeer tool = Attach();
    for (const auto& [script, error] : {std::pair{"x = = 1", "unexpected symbol"}, {"error('boom')", "boom"}}) {
        const Frame answer = Ask(tool, script);
        EXPECT_EQ(answer.type, 301);
        EXPECT_THAT(answer.payload, HasSubstr(error));
    }
    EXPECT_EQ(Ask(tool, "x = 42 LuaBreakPoint.Write(7, 'set')"), Text(7, "set"));
    EXPECT_EQ(Eval<int>("x"), 42);
}

TEST_F(Console, HandsOtherPacketsToTheScriptsOneAFrame) {
    Start();
    LinkPeer tool = Attach();
    Run(R"(
        seen, frames = {}, {}
        LuaBreakPoint.instance.msgIn = function(packet)
            assert(not frames[Engine.Time.frameCount])
            frames[Engine.Time.frameCount] = true
            table.insert(seen, packet.Type .. packet:ReadString())
            if #seen == 3 then error('third') end
        end)");
    Bytes burst;
    for (const int type : {1, 301, 0}) std::ranges::copy(tool.Encipher(Text(type, "x")), std::back_inserter(burst));
    tool.SendRaw(burst);
    ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#seen") == 3; }));
    EXPECT_EQ(Eval<std::string>("table.concat(seen, ' ')"), "1x 301x 0x");
    EXPECT_THAT(tool.Receive().payload, HasSubstr("third"));
    log.ExpectError("third");
}

TEST_F(Console, DropsLinesUntilTheHelloButEndsAtAnEarlyWrite) {
    Start();
    Run("print('no tool') LuaBreakPoint.Write(1, 'no tool')");
    LinkPeer hasty = Knock();
    AwaitAdoption();
    Run("LuaBreakPoint.Write(1, 'no hello')");
    EXPECT_EQ(hasty.ReadToEnd(), 0u);

    LinkPeer tool = Knock();
    AwaitAdoption();
    Run("print('no hello')");
    Shake(tool);
}

TEST_F(Console, CutsALongLineBetweenCharacters) {
    Start();
    LinkPeer tool = Attach();
    Run("print(('x'):rep(70000)) print(('x'):rep(4084) .. '中文') print(('x'):rep(4085) .. '\\255')");
    for (const size_t kept : {4086, 4084, 4085}) EXPECT_EQ(tool.Receive(), Text(301, std::string(kept, 'x')));
    EXPECT_EQ(Ask(tool, "error(('x'):rep(5000))").payload.size(), 4088u);
}

TEST_F(Console, TheLatestOtherToolWaitsForTheFirstToGo) {
    Start();
    LinkPeer first = Attach();
    log.Take(LogLevel::Info);
    LinkPeer displaced = Knock();
    LinkPeer last = Knock();
    EXPECT_EQ(displaced.ReadToEnd(), 0u);

    last.SendHello();
    last.Send(Text(99, "print('last')"));
    EXPECT_EQ(Ask(first, "print('first')"), Text(301, "first"));
    EXPECT_FALSE(last.HasInput());

    first.Reset();
    ASSERT_TRUE(FramesUntil([&] { return last.HasInput(); }));
    EXPECT_EQ(last.Receive(), Text(301, "last"));
}

TEST_F(Console, ReadSleepsUntilAPacketComesOrTheToolGoes) {
    EXPECT_TRUE(Eval<bool>("LuaBreakPoint.Read() == nil"));
    Start();
    EXPECT_TRUE(Eval<bool>("LuaBreakPoint.Read() == nil"));

    LinkPeer tool = Attach();
    std::jthread user([&] {
        tool.Send(Text(99, "step"));
        EXPECT_EQ(tool.Receive(), Text(301, "step"));
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 20) << "the wait takes processor time";
        tool.Close();
    });
    Run("print(LuaBreakPoint.Read():ReadString()) assert(LuaBreakPoint.Read() == nil)");
}

TEST_F(Console, ATakenPortIsOneErrorLine) {
    const LinkServer squatter("127.0.0.1", LuaBreakPoint::port);
    Start();
    Run("print('on we go')");
    Frames(2);
    log.ExpectError("13214");
}

TEST_F(Console, ListensOnLoopbackOnly) {
    Start();
    // This could not be bound beside a listener on all addresses.
    EXPECT_NO_THROW(LinkServer("127.0.0.2", LuaBreakPoint::port));
}

TEST_F(Console, ASoftRestartDropsItsToolsAndFreesThePort) {
    for (int start = 0; start < 3; ++start) {
        Start();
        LinkPeer tool = Attach();
        log.Take(LogLevel::Info);
        LinkPeer waiting = Knock();

        SingtonMng::Destroy();
        Frames();
        Run("print('after the restart')");
        EXPECT_EQ(tool.ReadToEnd(), 0u);
        EXPECT_EQ(waiting.ReadToEnd(), 0u);
        EXPECT_THROW(LinkPeer{LuaBreakPoint::port}, Error);
    }
}

} // namespace
} // namespace vorpel
