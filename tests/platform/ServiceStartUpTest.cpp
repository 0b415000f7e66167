/*
 * Starts the platform services from asset files and follows the start through the log. Assets and
 * settings have to be in place before Start, which passes InitSDKS a callback that logs
 * "finished". Lines takes the info lines out of the log, so each expectation covers just what came
 * since the one before. The later checks look for the services' scene objects and read the text of
 * a crash report.
 */
#include "content/AppConfig.h"
#include "core/registry/SingtonMng.h"
#include "core/tasks/UnityDispatcher.h"
#include "engine/world/PlayerPrefs.h"
#include "engine/world/Scene.h"
#include "platform/bridge/NativeExtension.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

class ServiceStartUp : public EngineTest {
protected:
    void Start() {
        UnityDispatcher::Instance();
        NativeExtension::Instance().InitSDKS([] { Log::Info("finished"); });
    }

    std::vector<std::string> Lines() { return log.Take(LogLevel::Info); }
};

TEST_F(ServiceStartUp, FinishesAtOnceWithoutServices) {
    Start();
    // With nothing to wait for, the callback runs inside InitSDKS, before a frame has passed.
    EXPECT_THAT(Lines(), ElementsAre("finished"));
}

TEST_F(ServiceStartUp, StartsAllInOrderWaitsForTheLastAndNeverStartsAgain) {
    // The "order" member decides, not the file name: -1, 2, 3, 4 gives b, c, a, d. The text file
    // and the asset outside the folder are passed over.
    InstallResources({
        {"TovrikSDKAutoInit/a.asset", R"({"class": "TovrikSDK_FirebaseAutoInit", "order": 3})"},
        {"TovrikSDKAutoInit/b.asset", R"({"class": "TovrikSDK_AppLovinMAXAutoInit", "order": -1})"},
        {"TovrikSDKAutoInit/c.asset",
         R"({"class": "TovrikSDK_AdjustAutoInit", "order": 2, "ANDROID_APP_TOKEN": "token", "PURCHASE_ENV": 0})"},
        {"TovrikSDKAutoInit/d.asset", R"({"class": "TovrikSDK_FaceBookAutoInit", "order": 4})"},
        {"TovrikSDKAutoInit/notes.txt", "no service"},
        {"elsewhere.asset", R"({"class": "TovrikSDKAutoInit"})"},
    });
    Start();
    // "finished" is not among these lines, because the last service has begun but not yet
    // answered; its answer comes with the next frame.
    EXPECT_THAT(Lines(), ElementsAre("[SDK Init]b (TovrikSDK_AppLovinMAXAutoInit)", "[offline ads] initialise",
                                     "[SDK Init]c (TovrikSDK_AdjustAutoInit)", HasSubstr("start token in production"),
                                     HasSubstr("start verification token in production"),
                                     "[SDK Init]a (TovrikSDK_FirebaseAutoInit)", HasSubstr("crash collection on"),
                                     "[SDK Init]d (TovrikSDK_FaceBookAutoInit)", "[offline social] initialise"));
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'", "finished"));

    // The services remember that they were started even after the singletons are gone, so the
    // second start logs no service line and finishes at once.
    SingtonMng::Destroy();
    world->ReplaceScene([&] { Start(); });
    Frames();
    EXPECT_THAT(Lines(), ElementsAre("finished"));
    for (const char* name : {"Receiver", "Adjust", "SDK_Adjust", "SDK_AppLovinMAX", "SDK_Facebook"}) {
        EXPECT_TRUE(Scene::Find(name)) << name;
    }
    // Unlike the services above, this one has no object of its own in the scene.
    EXPECT_FALSE(Scene::Find("TovrikSDK_Firebase"));
}

TEST_F(ServiceStartUp, CrashReportsNameTheContentTheDeviceAndTheExtrasSetSinceTheStart) {
    InstallResources({{"TovrikSDKAutoInit/a.asset", R"({"class": "TovrikSDK_BuglyAutoInit", "androidID": "app"})"}});
    folder.Write("app/streaming/ver.txt", R"({"channel": "beta"})");
    AppConfig::instance = Make<AppConfig>();
    (*AppConfig::instance)->version = "1.2.10";
    // The stored device id serves as the user until a script sets another: "phone" at the start,
    // "player" in the report.
    PlayerPrefs::SetString("_DeviceID", "phone");
    // This extra is set before the start and is absent from the report below, whereas the app id
    // can already be read from the asset.
    Run("BuglyHelper.SetExtra('lost', '1'); assert(BuglyHelper.BuglyAppIDForAndroid == 'app')");
    Start();
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("[SDK Init]"), HasSubstr("debug mode off"),
                                     HasSubstr(R"(start app {"channel":"beta","user":"phone","version":"1.2.10"})"),
                                     HasSubstr("Init the bugly sdk"), HasSubstr("channel = beta"), "finished"));
    Run(R"(
        BuglyHelper.SetExtra('level', '1'); BuglyHelper.SetExtra('level', '2')
        CrashReportAgent.SetUserId('player')
        TovrikSDK_Bugly.instance:SetScene(3)
        TovrikSDK_Bugly.instance:ReportException('Name', 'message', 'stack')
    )");
    // The second value of "level" replaces the first, the scene number becomes text, and the
    // extras and the stack follow the common members.
    EXPECT_THAT(Lines().back(), HasSubstr(R"(Name: message {"channel":"beta","scene":"3","user":"player",)"
                                          R"("version":"1.2.10","extras":{"level":"2"},"stack":"stack"})"));
}

} // namespace
} // namespace vorpel
