/*
 * Runs the reporting scripts against mocks of the attribution and analytics services and checks
 * what reaches them. Configure hands both mocks to the engine; they are strict, so a call without
 * an expectation fails the test, and expectations have to be set before the script that meets
 * them. Purchases go through a verification callback that the test keeps and answers itself. Error
 * lines take another path: from the log, through a queue emptied frame by frame, into an exception
 * sink.
 */
#include <thread>

#include "engine/vendors/AnalyticsService.h"
#include "engine/vendors/AttributionService.h"
#include "platform/services/TovrikSDK_Firebase.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using testing::_;
using testing::FieldsAre;
using testing::Pair;
using testing::VariantWith;

class MockAttribution : public AttributionService {
public:
    MOCK_METHOD(void, Start, (const AttributionConfig&), (override));
    MOCK_METHOD(void, SetPaused, (bool), (override));
    MOCK_METHOD(void, Track, (const RevenueEvent&), (override));
    MOCK_METHOD(void, StartVerification, (const AttributionConfig&), (override));
    MOCK_METHOD(void, Verify, (const Purchase&, OnVerified, const std::string&), (override));
};

class MockAnalytics : public AnalyticsService {
public:
    MOCK_METHOD(void, SetCrashCollectionEnabled, (bool), (override));
    MOCK_METHOD(void, LogEvent, (const std::string&, const std::vector<AnalyticsParameter>&), (override));
};

class Reporting : public EngineTest {
protected:
    void Configure(Settings&, Devices& devices) override {
        devices.Set<AttributionService>(attribution);
        devices.Set<AnalyticsService>(analytics);
    }

    // Without a count the expectation stands for exactly one call, with the parameters in this
    // order.
    void ExpectEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
        EXPECT_CALL(*analytics, LogEvent(name, parameters));
    }

    std::shared_ptr<MockAttribution> attribution = std::make_shared<testing::StrictMock<MockAttribution>>();
    std::shared_ptr<MockAnalytics> analytics = std::make_shared<testing::StrictMock<MockAnalytics>>();
};

TEST_F(Reporting, OnlyAPurchaseThatPassesVerificationIsRevenue) {
    using enum VerificationState;
    // Both scripts get the same arguments, but they land in different places: Android carries the
    // product and the proof, iOS the proof, the order and the product.
    const std::pair<std::string, testing::Matcher<const Purchase&>> stores[] = {
        {"Android", VariantWith<TokenPurchase>(FieldsAre("gems", "proof", ""))},
        {"iOS", VariantWith<ReceiptPurchase>(FieldsAre("proof", "order", "gems"))},
    };
    for (const auto& [store, purchase] : stores) {
        AttributionService::OnVerified answer;
        // Keeping the callback lets the test answer after the script has returned, and more than
        // once.
        EXPECT_CALL(*attribution, Verify(purchase, _, "AdjustPurchase")).WillOnce(testing::SaveArg<1>(&answer));
        Run("TovrikSDK_Adjust.instance:ReportPurchase" + store + "('gems', 'order', 'proof', 'event', 4.99, 'EUR')");
        // Track has no expectation for this purchase yet, so revenue reported for one of these
        // answers, or for the empty one below, fails the test.
        for (const VerificationState state : {Failed, Unknown, NotVerified}) answer(state);
        answer(std::nullopt);
        EXPECT_CALL(*attribution, Track(FieldsAre("event", 4.99, "EUR", "order")));
        answer(Passed);
    }
}

TEST_F(Reporting, AnalyticsEventsKeepTheOrderAndTypesOfTheirParameters) {
    // "cmd" becomes the name of the event and leaves the parameters, while the others keep their
    // order. The integer 3 arrives as a double, true as the text "True" and the array as compact
    // JSON text.
    ExpectEvent("win", {{"stars", 3.0}, {"level", "2-1"}, {"first", "True"}, {"team", "[1,2]"}});
    ExpectEvent("purchase", {{"transaction_id", "t"},
                             {"affiliation", "Google Store"},
                             {"currency", "EUR"},
                             {"value", 4.99},
                             {"quantity", std::int64_t{1}}});
    ExpectEvent("ad_impression", {{"ad_platform", "p"},
                                  {"ad_source", "n"},
                                  {"ad_format", "f"},
                                  {"ad_unit_name", "u"},
                                  {"currency", "USD"},
                                  {"value", 0.5}});
    Run(R"(
        analytics = TovrikSDK_Firebase.instance
        analytics:Report('{"stars": 3, "cmd": "win", "level": "2-1", "first": true, "team": [1, 2]}')
        analytics:ReportPurchase('t', 'EUR', 4.99)
        analytics:ReportIAARevenue('p', 'n', 'f', 'u', 'USD', 0.5)
    )");
    // An array, broken JSON, a null member and a missing "cmd" each have to raise a script error.
    for (const std::string json : {"[1]", "nonsense", R"({"cmd": "a", "b": null})", R"({"b": 1})"}) {
        EXPECT_NE(ErrorOf("analytics:Report([=[" + json + "]=])"), "") << json;
    }
    // One good report and four bad ones make five warnings, so the line is logged even when the
    // text is then refused.
    log.ExpectWarning("Firebase Report ", 5);
}

TEST_F(Reporting, ErrorLinesAreRaisedOneAFrameUntilTheFirstSoftRestart) {
    std::vector<std::pair<std::string, std::string>> raised;
    // Declared after the vector it fills, so it is destroyed first and never holds a dead
    // reference.
    const ExceptionSink sink([&](auto message, auto stack) { raised.emplace_back(message, stack); });
    // Both Init calls reach the service, yet further down each error is raised once, so the second
    // must not listen to the log again.
    EXPECT_CALL(*analytics, SetCrashCollectionEnabled(true)).Times(2);
    Run("TovrikSDK_Firebase.instance:Init(); TovrikSDK_Firebase.instance:Init()");

    // The text before the traceback becomes the message. The [C] frame is left out, and the other
    // two are rewritten as calls: the dot and colon in <a.b:7> turn into a dash and an at sign.
    Log::Error("boom\nstack traceback:\n\t[C]: ?\r\n\tui/main.lua:12: in function 'Open'\n\ta:1: in function <a.b:7>");
    // Joining puts this error in the log before the next line runs. It is not among those raised,
    // as it comes from another thread.
    std::thread([] { Log::Error("elsewhere"); }).join();
    Log::Warn("mild");
    Log::Error("second");
    Log::Error("third");
    Log::Error("dropped");
    Frames();
    EXPECT_THAT(raised, ElementsAre(Pair("boom\n",
                                         "Vorpel.Script.$function$_Open_:call() (at ui/main.lua:12)\n"
                                         "Vorpel.Script.$function$<a-b@7>:call() (at a:1)")));
    Frames();
    // "third" is still waiting here and is raised in the next frame, so the restart does not empty
    // the queue. "dropped" never appears, although three more frames follow.
    SingtonMng::Destroy();
    Frames();
    // Fetching the instance anew without calling Init does not resume the raising, so the next
    // error stays in the log alone.
    Run("assert(TovrikSDK_Firebase.instance)");
    Log::Error("after the restart");
    Frames(3);
    EXPECT_THAT(raised, ElementsAre(_, Pair("second", ""), Pair("third", "")));
    log.Take(LogLevel::Error);
    log.ExpectWarning("mild");
}

} // namespace
} // namespace vorpel
