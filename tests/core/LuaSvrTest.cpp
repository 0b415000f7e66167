/*
 * Runs a script host inside the engine's test world and checks its garbage collection, its reports
 * on the Lua stack, its byte loader and its coroutines. The fixture builds a host on top of the
 * base set-up and releases it before the base tears the world down.
 */
#include "core/scripting/LuaSvr.h"
#include "engine/script/Stack.h"
#include "engine/world/Scene.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

class ScriptHost : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = std::make_shared<LuaSvr>();
        host->BlockInit({&ClassOf<LuaSvrGameObject>()});
    }

    void TearDown() override {
        host.reset();
        EngineTest::TearDown();
    }

    /// Nothing but the host's steps finds it.
    void LeaveGarbage() {
        // The proxy is unreachable as soon as its finaliser is set, and stopping the automatic
        // collector keeps ordinary allocation from setting the flag.
        Run("collectgarbage() collected = false "
            "getmetatable(newproxy(true)).__gc = function() collected = true end collectgarbage('stop')");
    }

    std::shared_ptr<LuaSvr> host;
};

TEST_F(ScriptHost, CollectsThreeSecondsAfterTheFirstRequestAndElseEveryTwenty) {
    LeaveGarbage();
    Advance(1);
    Run("Vorpel.LuaSvrGameObject.MarkGC()");
    Advance(2.9);
    Run("Vorpel.LuaSvrGameObject.MarkGC()");
    EXPECT_FALSE(Eval<bool>("collected"));
    // This is 3.4 seconds after the first request but only 0.5 after the second, so a repeated
    // request must not restart the delay.
    Advance(0.5);
    EXPECT_TRUE(Eval<bool>("collected"));

    LeaveGarbage();
    // The last collection came about 4.0 seconds in, so 23.9 is still too early and 24.9 is past
    // the twenty seconds.
    Advance(19.5);
    EXPECT_FALSE(Eval<bool>("collected"));
    Advance(1);
    EXPECT_TRUE(Eval<bool>("collected"));
}

TEST_F(ScriptHost, ReportsEachChangeOfTheStackOnce) {
    lua_State* main = nullptr;
    Lua().Protected([&](lua_State* L) { main = L; });
    lua_newtable(main);
    Frames(3);
    log.ExpectError("Some function not remove temp value(table) from lua stack. You should fix it.");
    // Removing the table is a change too, so it is reported once more, now with no value on top.
    lua_pop(main, 1);
    Frames(3);
    log.ExpectError("temp value(no value)");
}

TEST_F(ScriptHost, RequireBytesRunsWhateverHoldsAChunk) {
    for (const std::string source :
         {"'return 1, 2'", "Engine.Bytes('return 1, 2')", "Engine.TextAsset('return 1, 2')"}) {
        EXPECT_EQ(Eval<std::string>("table.concat({LuaCMD.require_bytes(" + source + ")}, ' ')"), "1 2");
    }
    EXPECT_TRUE(Eval<bool>("LuaCMD.require_bytes(5) == nil and LuaCMD.require_bytes() == nil"));
    EXPECT_THAT(ErrorOf("LuaCMD.require_bytes('return return')"), HasSubstr("tmp require"));
    // A chunk that fails while running returns no values at all and logs its traceback, whereas
    // one that does not compile raises an error.
    EXPECT_EQ(Eval<int>("select('#', LuaCMD.require_bytes('error(\"broken\")'))"), 0);
    log.ExpectError("broken\nstack traceback");
}

TEST_F(ScriptHost, ItsWaitsOutliveASceneLoadButNotTheHost) {
    Run("turns = 0 coroutine.wrap(function() while true do Engine.Yield() turns = turns + 1 end end)()");
    world->ReplaceScene([] {});
    Frames(3);
    host->Destroy();
    Frames(3);
    EXPECT_EQ(Eval<int>("turns"), 3);
    EXPECT_EQ(Scene::Find("LuaSvrProxy"), nullptr);
}

} // namespace
} // namespace vorpel
