/*
 * Tests the calls that scripts make to the platform in three settings: against a Java machine that
 * records each call, on the desktop where the bridge answers by itself, and in a separate game
 * process for the hardware address. A script names an operation and passes its arguments in a
 * table, which the bridge checks before it calls Java. Messages from Java go the other way and
 * wait for a frame. Reading the record empties it, so a check covers only the calls since the last
 * one.
 */
#include <cstdlib>
#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/io/Files.h"
#include "engine/world/PlayerPrefs.h"
#include "platform/bridge/NativeExtension.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"
#include "support/TestJava.h"

namespace vorpel {
namespace {

using testing::MatchesRegex;

/// The bridge against a real Java machine.
class JavaBridge : public EngineTest {
protected:
    void SetUp() override {
        // Skips before the engine starts, and GoogleTest then leaves out the test body as well.
        if (!java) GTEST_SKIP();
        EngineTest::SetUp();
        Run("call = NativeExtension.TryCall; function native(...) return NativeExtension.instance:TryCallNative(...) "
            "end");
    }

    void Configure(Settings&, Devices& devices) override { devices.Set<Java>(java); }

    std::string Calls() { return TestJava::TakeCalls(*java); }

    /// The value's type and text.
    std::string Shown(const std::string& expression) {
        // Kept in a global so that the type and the text come from one call. Writing the
        // expression twice would call Java twice.
        Run("result = " + expression);
        return Eval<std::string>("type(result) .. ' ' .. tostring(result)");
    }

    struct Row {
        std::string script;
        std::string call;
        std::string result = "nil nil";
    };

    /// For a method that answers with the text of its own call.
    static Row Echo(std::string script, const std::string& call) { return {std::move(script), call, "string " + call}; }

    void Check(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            EXPECT_EQ(Shown(row.script), row.result) << row.script;
            // Has to come after the script, whose calls it takes. An empty text here means that
            // the script must not reach Java.
            EXPECT_EQ(Calls(), row.call) << row.script;
        }
    }

    std::shared_ptr<Java> java = TestJava::Make();
};

TEST_F(JavaBridge, EachOperationIsItsJavaCall) {
    // Some arguments are dropped on the way: JoinQQGroup passes only its second, JumpToApp its
    // first and third, PlayMovie its first two. A nil becomes null, and 😀, which Java holds as two
    // UTF-16 units, comes back whole. Pay and the lower-case getimei make no call and give nil.
    Check({
        Echo("native('GetDeviceId')", "getDeviceId(cb3)"),
        Echo("native('GetLanguage')", "getLanguage()"),
        Echo("call('GetLocale', {})", "getCountry()"),
        Echo("call('GetMetaDataValue', {'键😀'})", "getMetaDataValue(键😀)"),
        {"call('ReportGEvent', {'key', 'info'})", "reportGEvent(key, info)"},
        {"call('ReportGEvent', {nil, 'info'})", "reportGEvent(null, info)"},
        {"call('StartIntent', {'a://b'})", "StartIntent(a://b)"},
        {"call('IsExistObb')", "isExistObb()", "boolean true"},
        {"call('CheckPermission', {'camera', 'no'})", "checkPermission(camera, no)"},
        {"call('ShowSettings')", "ShowSettings()"},
        Echo("call('GetImei')", "getImei()"),
        {"call('GetDiskFreeSizeMB')", "getDiskFreeSizeMB()", "number 4096"},
        Echo("call('GetCachePath')", "getCachePath()"),
        {"call('CopyTextToClipboard', {'text'})", "copyTextToClipboard(text)"},
        Echo("call('GetOSVersion')", "getOSVersion()"),
        {"call('JoinQQGroup', {'123', 'key'})", "joinQQGroup(key)"},
        {"call('RestartApplication')", "restartApplication()"},
        Echo("call('GetAndroidId')", "getAndroidId()"),
        Echo("call('GetTextFromClipboard')", "getTextFromClipboard()"),
        Echo("call('GetSimOperatorName')", "getSimOperatorName()"),
        {"call('HasNotch')", "hasNotch()", "boolean true"},
        {"call('IsMoviePlaying')", "isMoviePlaying()", "boolean false"},
        {"call('InstallAPK', {'/a.apk'})", "installApp(/a.apk)", "boolean true"},
        Echo("call('GetMacAddress')", "getMacAddress()"),
        {"call('PlayMovie', {'intro', true, false})", "playMovie(intro, true)"},
        {"call('JumpToApp', {'app', 'other', 'web'})", "jumpToApp(app, web)"},
        {"call('ShareImageWithSystem', {'a.png', 'Look'})", "shareImageWithSystem(a.png, Look)"},
        Echo("call('GetOAID')", "getOAID()"),
        {"call('Pay', {1, 2})", ""},
        {"call('getimei')", ""},
    });
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("Start Install APK/a.apk"));
}

TEST_F(JavaBridge, TheFacadeMakesTheSameCalls) {
    Run("sdk = TovrikSDK.instance");
    // FullScreenRequest is the one operation here that the table above does not have.
    Check({
        {"sdk:FullScreenRequest()", "FullScreenRequest()"},
        {"sdk:JumpToApp('app', 'other', 'web')", "jumpToApp(app, web)"},
        {"sdk:CopyTextToClipboard('text')", "copyTextToClipboard(text)"},
        {"sdk:RestartApplication()", "restartApplication()"},
        {"sdk:CheckPermission('camera', 'no')", "checkPermission(camera, no)"},
        Echo("sdk:GetCachePath()", "getCachePath()"),
        {"sdk:InstallAPK('/a.apk')", "installApp(/a.apk)", "boolean true"},
        Echo("sdk:GetMetaDataValue('key')", "getMetaDataValue(key)"),
        {"sdk:JoinQQGroup('123', 'key')", "joinQQGroup(key)"},
        Echo("sdk:GetOSVersion()", "getOSVersion()"),
        {"sdk:ShareImageWithSystem('a.png', 'Look')", "shareImageWithSystem(a.png, Look)"},
    });
}

TEST_F(JavaBridge, BadArgumentsAndJavaFailuresReachTheScriptAndLeaveTheSoundOn) {
    // Elements are counted from 1. An argument is checked even if Java never gets it, such as the
    // first of JoinQQGroup or the third of PlayMovie. The text 'throw' makes the Java side throw,
    // which comes back as a script error.
    const std::pair<const char*, const char*> cases[] = {
        {"call('StartIntent')", "element 1 is missing"},
        {"call('StartIntent', {5})", "element 1"},
        {"call('JoinQQGroup', {5, 'key'})", "element 1"},
        {"call('JumpToApp', {'app', 'other'})", "element 3 is missing"},
        {"call('PlayMovie', {'intro', true})", "element 3 is missing"},
        {"call('PlayMovie', {'intro', nil, true})", "element 2"},
        {"call('Login', {error})", "element 2 is missing"},
        {"call('Logout', {'text'})", "element 1"},
        {"call('StartIntent', {'throw'})", "IllegalStateException: told to"},
        {"call('PlayMovie', {'throw', true, true})", "IllegalStateException: told to"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(ErrorOf(script), HasSubstr(message)) << script;
        EXPECT_EQ(Calls(), "") << script;
        // A PlayMovie that failed must not leave the sound paused, as no movie would ever end to
        // bring it back.
        EXPECT_FALSE(AudioListener::IsPaused()) << script;
    }
}

TEST_F(JavaBridge, AMoviePausesTheSoundUntilAJavaThreadSaysThatItIsOver) {
    // A movie can end by endMovie or by a PlayMovieFinish message to Receiver, and both must have
    // the same effect.
    const std::function<void()> endings[] = {
        [&] { TestJava::Call(*java, "endMovie", {JavaText()}); },
        [&] { TestJava::Call(*java, "send", {JavaText("Receiver"), JavaText("PlayMovieFinish"), JavaText("")}); },
    };
    for (const auto& end : endings) {
        Run("call('PlayMovie', {'intro', true, true})");
        Frames(3);
        end();
        // Still paused, because the ending takes effect in the next frame and not inside Java's
        // call.
        EXPECT_TRUE(AudioListener::IsPaused());
        Frames();
        EXPECT_FALSE(AudioListener::IsPaused());
        EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("PlayMovieFinish"));
    }
}

TEST_F(JavaBridge, MessagesArriveInOrder) {
    Run("call('HasNotch')");
    for (const char* name : {"LoginCallback", "ErrorCallback", "Unheard", "PayCallback"}) {
        TestJava::Call(*java, "send", {JavaText("Receiver"), JavaText(name), JavaText("💰")});
    }
    Frames();
    // ErrorCallback also logs a line that begins with LoginCallback, hence the two. The name that
    // nothing handles costs a warning and does not hold up the message behind it.
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("LoginCallback ->💰", "LoginCallback ->💰", "PayCallback ->💰"));
    log.ExpectWarning("Unheard");
}

TEST_F(JavaBridge, AsksForTheDeviceIdOnceAnInstallation) {
    // Blanked so that the first world has to ask Java.
    PlayerPrefs::SetString("_DeviceID", "");
    EXPECT_EQ(NativeExtension::DeviceId(), "getDeviceId(cb3)");
    MakeWorld();
    EXPECT_EQ(NativeExtension::DeviceId(), "getDeviceId(cb3)");
    // The record spans both worlds, so a single call shows that the second one used the stored id.
    EXPECT_EQ(Calls(), "getDeviceId(cb3)");
}

using DesktopBridge = EngineTest;

TEST_F(DesktopBridge, AnswersSomeOperationsItself) {
    const ScopedVariable locale("LC_ALL", "fr_CA.UTF-8");
    // The mark is followed by the number of arguments, so 'in0' means that Login called back with
    // none. The second Login has no first callback and must pass silently.
    Run(R"(
        local bridge, heard = NativeExtension, ''
        local function note(mark) return function(...) heard = heard .. mark .. select('#', ...) end end
        bridge.TryCall('Login', {note('in'), note('error')})
        bridge.TryCall('Login', {nil, note('error')})
        bridge.TryCall('Logout', {note('out')})
        assert(heard == 'in0out0')
        assert(bridge.TryCall('GetLanguage') == 'French')
        assert(bridge.GetValue('sdk_value') == 1 and bridge.GetValue('social_type') == 0)
        assert(bridge.GetValue('sdk_name') == -1 and bridge.GetValue('other') == nil)
        assert(bridge.IsFunc('Login') == false and bridge.instance:IsFunc('Login') == false)
        assert(bridge.instance.name == 'Receiver')
    )");
    // An interface may have an empty address, and a machine may have none but loopback.
    EXPECT_THAT(Eval<std::string>("NativeExtension.TryCall('GetMacByNetworkInterface')"),
                MatchesRegex("[0-9A-F]*|NULL"));
}

TEST_F(DesktopBridge, AnswersFromThisMachine) {
    const ScopedVariable locale("LC_ALL", "fr_CA.UTF-8");
    Run(R"(
        call = NativeExtension.TryCall
        call('CopyTextToClipboard', {'a😀'})
        assert(call('GetTextFromClipboard') == 'a😀')
        assert(call('GetLocale') == 'CA' and call('GetImei') == '' and call('HasNotch') == false)
        assert(call('GetDiskFreeSizeMB') > 0 and #call('GetDeviceId') == 32)
        assert(call('InstallAPK', {'a.apk'}) == false)
        call('PlayMovie', {'intro', true, true})
    )");
    EXPECT_TRUE(std::filesystem::is_directory(Eval<std::string>("call('GetCachePath')")));
    // No message has to end the movie here: the sound is back after one frame.
    EXPECT_TRUE(AudioListener::IsPaused());
    Frames();
    EXPECT_FALSE(AudioListener::IsPaused());
}

/// The address of the interface with the lowest index but loopback, as the kernel shows it, or "NULL".
std::string FirstHardwareAddress() {
    // The number that Linux shows in the type file of a loopback device.
    constexpr int loopbackType = 772;
    // Sorted by interface index, so the order of the folders does not matter and begin() is the
    // lowest.
    std::map<int, std::string> byIndex;
    for (const Path& device : Files::ListFolders("/sys/class/net")) {
        // The kernel ends these files with a newline, which stoi ignores.
        const auto number = [&](const char* name) { return std::stoi(Files::ReadText(device / name)); };
        if (number("type") == loopbackType) continue;
        std::string address;
        for (const char c : Files::ReadText(device / "address")) {
            // Drops the colons and the newline: "02:42:ac:11:00:02" becomes "0242AC110002".
            if (std::isxdigit(c)) address += static_cast<char>(std::toupper(c));
        }
        byIndex[number("ifindex")] = address;
    }
    return byIndex.empty() ? "NULL" : byIndex.begin()->second;
}

using MachineBridge = GameTest;

TEST_F(MachineBridge, GivesTheFirstHardwareAddressAndNullWhereOnlyLoopbackIsThere) {
    Write({{"scripts/launcher.lua",
            "print('address ' .. NativeExtension.TryCall('GetMacByNetworkInterface')) Engine.Application.Quit(0)"}});
    Pack();
    struct Row {
        std::vector<std::string> command;
        std::string address;
    };
    // The first row runs the game as it is. The second runs it in a new network namespace with
    // only loopback; the -r adds a user namespace, so that an ordinary user may do this.
    for (const auto& [command, address] : {Row{{}, FirstHardwareAddress()}, Row{{"unshare", "-rn"}, "NULL"}}) {
        // A chroot or a container may refuse to make namespaces.
        if (!command.empty() && std::system("unshare -rn true >/dev/null 2>&1") != 0) {
            // The row without a command has been checked by now, so only the second is left out.
            GTEST_SKIP() << "this machine makes no network namespace, where only loopback is there";
        }
        std::vector<std::string> line = command;
        line.insert(line.end(),
                    {ChildProcess::Vorpel(), "run", "app", "--data", "data", "--headless", "--frames", "3"});
        ChildProcess game(line, folder / "log.txt");
        EXPECT_EQ(game.Wait(), 0) << game.Log();
        // The newline ties down the end of the address, so a longer one that begins the same does
        // not pass.
        EXPECT_THAT(game.Log(), HasSubstr("[info] address " + address + "\n"));
    }
}

} // namespace
} // namespace vorpel
