/*
 * Follows a start-up through its stages: the services come first, then the scripts, then the
 * report to the tracking host. Two tests run the program through Play and judge it by exit status,
 * one of them by its log too; the others step a game inside the test frame by frame. Assets and
 * scripts have to be written before the game is packed, as the launched game reads the package.
 */
#include "boot/Begin.h"
#include "support/GameTest.h"
#include "support/TestJava.h"

namespace vorpel {
namespace {

using testing::Contains;
using testing::Not;

class ServiceStages : public GameTest {
protected:
    void AddAdvertising() {
        Write({{"resources/TovrikSDKAutoInit/ads.asset", R"({"class": "TovrikSDK_AppLovinMAXAutoInit"})"}});
    }

    // Each try takes the information lines logged so far, so lines that came before the awaited
    // one are gone for later checks.
    void AwaitLine(const std::string& line) {
        EXPECT_TRUE(FramesUntil([&] { return testing::Value(log.Take(LogLevel::Info), Contains(line)); }));
    }
};

TEST_F(ServiceStages, TheScriptsWaitForTheServicesOnceAndEveryStartUpReports) {
    AddAdvertising();
    Pack();
    Launch();
    Frames();
    // The services are still starting at this point, so no Lua state may exist yet.
    EXPECT_EQ(LuaState::Current(), nullptr);
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre(HasSubstr("SetResoulution:"), "post:Begin",
                                                      HasSubstr("[SDK Init]ads"), "[offline ads] initialise"));
    AwaitScripts();
    AwaitLine("Report:ok");
    Run("TovrikSDK_AppLovinMAX.instance:LoadAd('unit', 0); LuaHelper.ReStart()");

    // Two frames are enough this time: the services are already up, so a restart does not wait for
    // them again.
    Frames(2);
    ASSERT_NE(LuaState::Current(), nullptr);
    Run("TovrikSDK_AppLovinMAX.instance:LoadAd('unit', 0, function(ad) loaded = ad.id end, error)");
    AwaitLine("Report:ok");
    Frames();
    EXPECT_EQ(Eval<std::string>("loaded"), "unit");
    // Index 1 is the second request, so the restart must have sent a report of its own.
    EXPECT_THAT(
        trackingHost.Requests().at(1).body,
        testing::MatchesRegex("event_id=Begin&event_sn=0&event_info=&ext_info=&.*&appid=1001&sig=[0-9a-f]{32}"));
}

TEST_F(ServiceStages, AGameWithoutTrackingSaysSoAndGoesOn) {
    Set("logdata_url", Json::Array{});
    Boot();
    log.ExpectError("logdata_url");
    EXPECT_FALSE(Begin::HasFailed());
}

TEST_F(ServiceStages, ALauncherThatFailsAfterTheWaitStillEndsTheProgram) {
    AddAdvertising();
    Write({{"scripts/launcher.lua", "error('no luck')"}});
    Pack();
    // The frame limit ends the run even if the failure goes unnoticed, and the status then tells
    // the two apart.
    EXPECT_EQ(Play({"--frames", "20"}).status, 1);
}

TEST_F(ServiceStages, TheProgramTalksToTheJavaClassesThatItIsGiven) {
    if (!TestJava::CanRun()) GTEST_SKIP();
    Write({{"scripts/launcher.lua", R"(
        print(AssetBundlePathDefine.apkTempPath, NativeExtension.TryCall('GetMetaDataValue', {'😀'}))
        Engine.Application.Quit(3))"}});
    Pack();
    const Outcome run = Play({"--jvm", TestJava::ClassPath()});
    EXPECT_EQ(run.status, 3);
    EXPECT_THAT(run.log, testing::AllOf(HasSubstr("getCachePath()\tgetMetaDataValue(😀)"), Not(HasSubstr("[error]"))));

    // A class path that leads nowhere must stop the program with an error that names the class it
    // needed.
    const Outcome without = Play({"--jvm", "nowhere"});
    EXPECT_EQ(without.status, 1);
    EXPECT_THAT(without.log, HasSubstr("[error] com.tovrik.ane.NAPI.FullScreenRequest"));
}

} // namespace
} // namespace vorpel
