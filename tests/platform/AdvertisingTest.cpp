/*
 * Tests the ads object that scripts call, first with no ad service and then with a scripted one
 * that records requests. An event goes in on a second thread, waits for a frame, and then reaches
 * a Lua callback that adds a line to the global list heard. Reading that list runs the frame and
 * empties it, so each check sees only what came since the last one.
 */
#include <thread>

#include "core/tasks/UnityDispatcher.h"
#include "platform/services/TovrikSDK_AppLovinMAX.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using EventKind = AdEvent::Kind;

/// A service whose events the test raises.
class ScriptedAds final : public AdService {
public:
    // Only keeps the callbacks: the service has not finished starting until the test calls
    // onInitialised itself.
    void Initialise(std::function<void()> initialised, std::function<void(const AdEvent&)> event) override {
        requests.emplace_back("initialise");
        onInitialised = std::move(initialised);
        onEvent = std::move(event);
    }
    void Load(AdFormat format, const std::string& id) override { Note("load", format, id); }
    void Show(AdFormat format, const std::string& id) override { Note("show", format, id); }
    std::optional<std::string> RemoteVariable(const std::string& key) override {
        return key == "price" ? std::optional<std::string>("high") : std::nullopt;
    }

    std::function<void()> onInitialised;
    std::function<void(const AdEvent&)> onEvent;
    std::vector<std::string> requests;

private:
    void Note(const char* verb, AdFormat format, const std::string& id) {
        requests.push_back(fmt::format("{} {} {}", verb, static_cast<int>(format), id));
    }
};

class OfflineAdvertising : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UnityDispatcher::Instance();
        Run(R"(
            ads, heard = TovrikSDK_AppLovinMAX.instance, {}
            function note(text) heard[#heard + 1] = text end
            function loaded(handle) ad = handle; note('loaded ' .. handle.id) end
            function failed(message, code) note(message .. ' ' .. code) end
        )");
    }

    /// What the scripts have heard after one more frame.
    std::vector<std::string> Heard() {
        Frames();
        const auto heard = Eval<std::vector<std::string>>("heard");
        Run("heard = {}");
        return heard;
    }
};

class Advertising : public OfflineAdvertising {
protected:
    void Configure(Settings&, Devices& devices) override { devices.Set<AdService>(service); }

    /// Nothing may reach a script before the next frame, and so from the service's thread.
    void Raise(const AdEvent& event) {
        // The join ends before the second count, so the event has been handed over by then. A
        // callback run directly on that thread would have made the list longer.
        const int before = Eval<int>("#heard");
        std::thread(service->onEvent, event).join();
        EXPECT_EQ(Eval<int>("#heard"), before);
    }

    void Initialise() {
        // Has to come first, as onInitialised is empty until the service has been asked to start.
        Run("ads:Init()");
        std::thread(service->onInitialised).join();
        service->requests.clear();
    }

    void LoadAndPlay(const std::string& id) {
        Run(fmt::format("ads:LoadAd('{}', 0, function(handle) ad = handle; ad:Play(note) end, failed)", id));
        Raise({EventKind::Loaded, id});
        Frames();
    }

    std::shared_ptr<ScriptedAds> service = std::make_shared<ScriptedAds>();
};

TEST_F(OfflineAdvertising, ShowsAndRewardsAnAd) {
    // The load is asked for inside Init's callback, so without a service both must finish on their
    // own.
    Run("ads:Init(function() ads:LoadAwardVideo('unit', nil, 'gold', 5, '', loaded, failed) end)");
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("loaded unit"));
    Run("ad:Play(note, 'shop')");
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "Revenue,0,offline", "Paid", "RewardVerify", "Close"));
}

TEST_F(Advertising, EveryInitFinishesButTheServiceStartsOnce) {
    Run("ads:Init(function() note('first') end); ads:Init(function() note('second') end)");
    // The service has not answered yet, so this load is refused with -1 while the two Init
    // callbacks go on waiting.
    Run("ads:LoadAd('unit', 0, loaded, failed)");
    log.ExpectError("TovrikSDK_AppLovinMAX 尚未初始化完成");
    EXPECT_THAT(Heard(), ElementsAre("Not Init -1"));

    std::thread(service->onInitialised).join();
    // The flag must be true before a frame has passed. The third Init comes after the service's
    // answer and is heard behind the first two.
    Run("assert(ads.adSDKInitComplete); ads:Init(function() note('third') end)");
    EXPECT_THAT(Heard(), ElementsAre("first", "second", "third"));
    EXPECT_THAT(service->requests, ElementsAre("initialise"));

    LoadAndPlay("unit");
    Raise({EventKind::RewardReceived, "unit"});
    EXPECT_THAT(Heard(), ElementsAre("RewardVerify"));
}

TEST_F(Advertising, EachLoadAsksForItsFormat) {
    Initialise();
    // The load of 'f' with 5 sends no request but still holds the unit, so the second load of 'f'
    // fails with -2. OnAdLoadEvent is called by the script here, in place of an event from the
    // service.
    Run(R"(
        ads:LoadAwardVideo('a', '', '', 0, '', loaded); ads:LoadExpressAwardVideo('b', '', '', 0, '')
        ads:LoadFullScreenVideo('c'); ads:LoadExpressFullScreenVideo('d'); ads:LoadAwardFullScreenVideo('e', loaded)
        ads:LoadAd('f', 5); ads:LoadAd('f', 1, loaded, failed)
        ads:OnAdLoadEvent('e')
        assert(ads:GetABString('price', 'low') == 'high' and ads:GetABString('other', 'low') == 'low')
    )");
    log.ExpectError("TovrikSDK_AppLovinMAX Already Exist");
    EXPECT_THAT(Heard(), ElementsAre("Already in progress -2", "loaded e"));
    Run("ad:Play()");
    EXPECT_THAT(service->requests, ElementsAre("load 0 a", "load 0 b", "load 1 c", "load 1 d", "load 2 e", "show 2 e"));
}

TEST_F(Advertising, RevenueHasFifteenDigitsAtMost) {
    Initialise();
    LoadAndPlay("unit");
    // As a double, 0.1 + 0.2 is 0.30000000000000004, which fifteen digits turn into 0.3. 1e15
    // would need sixteen digits and so gets an exponent.
    const std::pair<double, std::string> cases[] = {
        {0.0125, "0.0125"}, {0.1 + 0.2, "0.3"},        {0.0001, "0.0001"}, {0.000012, "1.2E-05"},
        {-1, "-1"},         {1e14, "100000000000000"}, {1e15, "1E+15"},
    };
    for (const auto& [revenue, text] : cases) {
        Raise({EventKind::Displayed, "unit", {revenue, "net"}});
        EXPECT_THAT(Heard(), ElementsAre("OnShow", "Revenue," + text + ",net"));
    }
}

TEST_F(Advertising, AFailureFreesTheUnit) {
    Initialise();
    // Loads the unit again inside its own failure callback, which works only if the unit is given
    // up before the callback runs.
    Run("ads:LoadAd('unit', 0, loaded, function(...) failed(...); ads:LoadAd('unit', 0, loaded, failed) end)");
    Raise({EventKind::LoadFailed, "unit", {}, {"No fill", 204}});
    log.ExpectError("OnAdLoadFailedEvent unit");
    EXPECT_THAT(Heard(), ElementsAre("No fill 204"));

    Raise({EventKind::Loaded, "unit"});
    EXPECT_THAT(Heard(), ElementsAre("loaded unit"));
    Run("ad:Play(note); ads:OnAdFailedToDisplayEvent('unit', {message = 'Expired', code = 7})");
    log.ExpectError("OnAdFailedToDisplayEvent [AdError code: 7, message: Expired]");
    // The failed display must have freed the unit too: otherwise this load would add "Already in
    // progress -2" to the list.
    Run("ads:LoadAd('unit', 0, loaded, failed)");
    EXPECT_THAT(Heard(), ElementsAre("Error"));
}

TEST_F(Advertising, AnOldHandleDoesNotRemoveANewOne) {
    Initialise();
    LoadAndPlay("unit");
    Raise({EventKind::LoadFailed, "unit", {}, {"Late", 1}});
    log.ExpectError("OnAdLoadFailedEvent unit");
    // The failure's callback has not run yet when the unit is loaded again and the old handle is
    // disposed of a second time. The Loaded event below shows that the new load outlived both.
    Run("ad:Dispose(); ads:LoadAd('unit', 0, loaded, failed); ad:Dispose()");
    EXPECT_THAT(Heard(), ElementsAre("Late 1"));
    Raise({EventKind::Loaded, "unit"});
    EXPECT_THAT(Heard(), ElementsAre("loaded unit"));
}

TEST_F(Advertising, EventsOfARunningThreadArriveInOrderAcrossASoftRestart) {
    Initialise();
    std::atomic<int> raised = 0;
    std::jthread thread([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // The revenue counts the events, so a lost or swapped one breaks the sequence.
            service->onEvent({EventKind::Displayed, "unit", {static_cast<double>(++raised), "net"}});
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    const auto listen = [&] {
        Run("ads:LoadAd('unit', 0, function(handle) handle:Play(note) end, error); ads:OnAdLoadEvent('unit')");
        ASSERT_TRUE(FramesUntil([&] { return Eval<int>("#heard") > 200; }));
        const std::vector<std::string> heard = Heard();
        const auto first = std::ranges::find(heard, "OnShow");
        // std::size counts the closing zero and so gives 8, the length of "Revenue,": from
        // "Revenue,57,net" it leaves "57,net", and stoi stops at the comma.
        int expected = std::stoi(first[1].substr(std::size("Revenue")));
        for (auto event = first; event + 1 < heard.end(); event += 2) {
            ASSERT_THAT(std::vector(event, event + 2),
                        ElementsAre("OnShow", fmt::format("Revenue,{},net", expected++)));
        }
    };

    listen();
    SingtonMng::Destroy();
    Frames();
    Heard();
    // The thread is still raising events, but after the restart no load is there to hear them.
    ASSERT_TRUE(FramesUntil([&, before = raised.load()] { return raised > before + 10; }));
    EXPECT_THAT(Heard(), IsEmpty());
    listen();

    EndWorld();
    // Assigning an empty jthread stops and joins the old one, which went on raising events while
    // the world ended. Only then is the log complete.
    thread = {};
    EXPECT_THAT(log.Take(LogLevel::Error), testing::Each("[TovrikSDK_AppLovinMAX] could not find the unit unit"));
}

} // namespace
} // namespace vorpel
