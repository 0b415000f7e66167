/*
 * Puts a mock in place of the social service and checks both directions of the script interface:
 * how login answers and tokens come back to scripts, and how events go out. The mock answers
 * inside the call it receives, so a script has its result when Run returns and no frames are
 * needed. The log is read as well, since login and start-up lines must not contain the access
 * token.
 */
#include "engine/vendors/SocialService.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using testing::_;
using testing::Not;
using testing::Return;

class MockSocial : public SocialService {
public:
    MOCK_METHOD(void, Initialise, (std::function<void()>, std::function<void(bool)>), (override));
    MOCK_METHOD(bool, IsInitialised, (), (override));
    MOCK_METHOD(void, LogIn, (const std::vector<std::string>&, OnLogin), (override));
    MOCK_METHOD(void, LogOut, (), (override));
    MOCK_METHOD(bool, IsLoggedIn, (), (override));
    MOCK_METHOD(std::optional<AccessToken>, CurrentToken, (), (override));
    MOCK_METHOD(void, LogAppEvent, (const std::string&, float, const Json::Object&), (override));
    MOCK_METHOD(void, LogPurchase, (double, const std::string&, const std::optional<Json::Object>&), (override));
    MOCK_METHOD(void, SetAdvertiserTrackingEnabled, (bool), (override));
};

class SocialLogin : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("social = TovrikSDK_Facebook.instance");
    }

    void Configure(Settings&, Devices& devices) override { devices.Set<SocialService>(service); }

    // A nice mock lets calls without an expectation pass and gives them default results: false for
    // the two state queries and no token.
    std::shared_ptr<MockSocial> service = std::make_shared<testing::NiceMock<MockSocial>>();
};

TEST_F(SocialLogin, SucceedsOnlyWithAnAnswerThatNamesAUserAndNeverLogsTheToken) {
    const std::string user = R"({"user_id": "7", "access_token": "SECRET"})";
    // The cases fix which text a failure hands back. An error message comes before the raw answer,
    // even for a cancelled login; without an error the raw answer is given, and fixed texts stand
    // in for a null or empty one. Success needs a JSON object with a "user_id" member, so the
    // array that merely contains that word fails.
    const std::pair<std::optional<LoginResult>, std::string> cases[] = {
        {LoginResult{.raw = user}, "yes " + user},
        {std::nullopt, "no Null Response"},
        {LoginResult{.error = "Denied", .cancelled = true, .raw = user}, "no Denied"},
        {LoginResult{.cancelled = true, .raw = user}, "no " + user},
        {LoginResult{}, "no Empty Response"},
        {LoginResult{.raw = R"({"access_token": "SECRET"})"}, R"(no {"access_token": "SECRET"})"},
        {LoginResult{.raw = "user_id=7&SECRET"}, "no user_id=7&SECRET"},
        {LoginResult{.raw = R"(["user_id"])"}, R"(no ["user_id"])"},
    };
    for (const auto& [result, expected] : cases) {
        // Each round adds a new expectation, which gMock tries before the used-up ones of earlier
        // rounds.
        EXPECT_CALL(*service, LogIn(ElementsAre("public_profile", "email"), _))
            .WillOnce(testing::InvokeArgument<1>(result));
        Run("social:Login(function(text) heard = 'yes ' .. text end, function(text) heard = 'no ' .. text end)");
        EXPECT_EQ(Eval<std::string>("heard"), expected);
        // One info line per login, and even an answer that is not JSON must not carry the token
        // into it.
        EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre(Not(HasSubstr("SECRET"))));
    }
}

TEST_F(SocialLogin, ATokenOutlastsItsLogin) {
    // The token is there from the beginning while IsLoggedIn still gives false. GetFBAccessToken
    // does not ask for a login, but GetFBUserId gives nil until there is one.
    ON_CALL(*service, CurrentToken).WillByDefault(Return(AccessToken{.userId = "7", .text = "SECRET"}));
    ON_CALL(*service, IsInitialised).WillByDefault(Return(true));
    // Argument 0 is the callback for completion; calling it at once puts its log line before the
    // script's assert.
    EXPECT_CALL(*service, Initialise).WillOnce(testing::InvokeArgument<0>());
    Run("social:Init(); assert(social:GetFBUserId() == nil and social:GetFBAccessToken() == 'SECRET')");
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'", Not(HasSubstr("SECRET"))));
    ON_CALL(*service, IsLoggedIn).WillByDefault(Return(true));
    Run("assert(social:IsLogin() and social:GetFBUserId() == '7')");
}

TEST_F(SocialLogin, EventsCarryTheirMembersAsDecoded) {
    using Parameters = std::optional<Json::Object>;
    // For an event, "cmd" becomes the name and is removed from the members; in the purchase below
    // it stays among them.
    EXPECT_CALL(*service, LogAppEvent("win", 2.5f, Json::Object{{"stars", 3}, {"first", true}}));
    EXPECT_CALL(*service, LogPurchase(4.99, "EUR", Parameters(Json::Object{{"cmd", "buy"}})));
    // A purchase without a third argument passes no object at all, which differs from an empty
    // one.
    EXPECT_CALL(*service, LogPurchase(1, "USD", Parameters()));
    Run(R"(
        social:Report('{"stars": 3, "cmd": "win", "first": true}', 2.5)
        social:ReportPurchase(4.99, 'EUR', '{"cmd": "buy"}')
        social:ReportPurchase(1, 'USD')
        assert(not pcall(social.Report, social, '[]', 0))
    )");
    // The refused '[]' has a warning too, so the text is logged before it is decoded.
    EXPECT_THAT(log.Take(LogLevel::Warn), ElementsAre(HasSubstr("Facebook Report {"), "Facebook Purchase Report 4.99",
                                                      "Facebook Purchase Report 1", "Facebook Report []"));
}

} // namespace
} // namespace vorpel
