/*
 * Connects scripts to the social service for login, token queries and app events. Login is
 * asynchronous in form: it stores the script's two callbacks, and HandleResult later picks one of
 * them from the service's answer. The queries ask the service afresh each time, so they follow a
 * logout or an expired login without any state here. Events and purchases are parsed from JSON
 * before they are passed on, and text that does not parse throws to the caller.
 */
#include "platform/services/TovrikSDK_Facebook.h"

#include "engine/vendors/Vendors.h"
#include "platform/services/ReportText.h"

namespace vorpel {
namespace {

SocialService& Social() {
    return Vendors::Get<SocialService>();
}

void OnInitComplete() {
    Log::Info("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'", ReportText(Social().IsLoggedIn()),
              ReportText(Social().IsInitialised()));
    // A token can be present although nobody is logged in, so this is tested apart from the login
    // state above. The line names the user and the permissions but leaves out the token's text.
    if (const auto token = Social().CurrentToken()) {
        // The count is in ticks of the time point's own clock, so its unit follows from that type.
        Log::Info("AccessToken of user {}, with {}, expires at {}", token->userId, fmt::join(token->permissions, ", "),
                  token->expires.time_since_epoch().count());
    }
}

void OnHide(bool isGameShown) {
    Log::Info("Is game shown: {}", ReportText(isGameShown));
}

// Looks only for the presence of the key, not at its value. Text that does not parse counts as
// naming nobody, so a malformed answer ends as a failed login instead of an exception.
bool NamesAUser(const std::string& raw) {
    try {
        return Json::Parse(raw).Has("user_id");
    } catch (const Error&) {
        return false;
    }
}

} // namespace

void TovrikSDK_Facebook::Describe(Class<TovrikSDK_Facebook, Behaviour>& c) {
    c.Doc("Social login and app events for scripts; offline, nothing is sent and what would be is logged.");
    DescribeSingleton(c);
    c.Method<&TovrikSDK_Facebook::Init>("Init").Doc(
        "Starts the social service; what it reports of the login and the token is logged.");
    c.Method<&TovrikSDK_Facebook::Login>("Login").Doc(
        "success, failed",
        "Asks for profile and e-mail; `success(raw)` gets the answer naming a user, else `failed(raw or reason)`.");
    c.Method<&TovrikSDK_Facebook::LogOut>("LogOut").Doc("Logs the player out of the social service.");
    c.Method<&TovrikSDK_Facebook::GetFBUserId>("GetFBUserId")
        .Doc("The user id of the player who is logged in; nil while nobody is.");
    c.Method<&TovrikSDK_Facebook::GetFBAccessToken>("GetFBAccessToken")
        .Doc("The present access token, which may outlast its login; nil when there is none.");
    c.Method<&TovrikSDK_Facebook::IsLogin>("IsLogin").Doc("True while a player is logged in to the social service.");
    c.Method<&TovrikSDK_Facebook::Report>("Report").Doc(
        "json, valueToSum",
        "Logs an app event: `json` is an object whose \"cmd\" names it and whose other members are its parameters.");
    c.Method<&TovrikSDK_Facebook::ReportPurchase>("ReportPurchase")
        .Doc("amount, currency, jsonArgs",
             "Logs a purchase of `amount` in `currency`, with the JSON object `jsonArgs` as parameters or nil.");
    c.Method<&TovrikSDK_Facebook::SetAdvertiserTrackingEnabled>("SetAdvertiserTrackingEnabled")
        .Doc("v", "Tells the service whether the player allows tracking for advertising.");
}
VORPEL_REGISTER(TovrikSDK_Facebook);

void TovrikSDK_Facebook::Init() {
    Social().Initialise(OnInitComplete, OnHide);
}

void TovrikSDK_Facebook::Login(const OnAnswer& success, const OnAnswer& failed) {
    // Both are stored before the request, so that even an answer given during the call finds them.
    // A second login replaces the pair, and a late answer to the first then goes to the second's
    // callbacks.
    loginSuccAction = success;
    loginFailAction = failed;
    const Callback<void(const std::optional<LoginResult>&)> onResult(this, &TovrikSDK_Facebook::HandleResult);
    Social().LogIn({"public_profile", "email"}, onResult);
}

void TovrikSDK_Facebook::HandleResult(const std::optional<LoginResult>& result) {
    if (!result) {
        Log::Info("Null Response\n");
        return loginFailAction("Null Response");
    }

    // The order decides which text the script gets: an error comes before a cancellation, and that
    // before an empty answer. With no error and no cancellation, a raw answer of {"user_id":"7"}
    // goes to the success callback, while {} goes to the failure callback as the text {}.
    if (!result->error.empty()) {
        loginFailAction(result->error);
    } else if (result->cancelled) {
        loginFailAction(result->raw);
    } else if (result->raw.empty()) {
        loginFailAction("Empty Response");
    } else {
        (NamesAUser(result->raw) ? loginSuccAction : loginFailAction)(result->raw);
    }
    // Not the raw answer, which holds the access token.
    Log::Info("LoginResult Error='{}' Cancelled='{}'", result->error, ReportText(result->cancelled));
}

void TovrikSDK_Facebook::LogOut() {
    Social().LogOut();
}

bool TovrikSDK_Facebook::IsLogin() const {
    return Social().IsLoggedIn();
}

std::optional<std::string> TovrikSDK_Facebook::GetFBUserId() const {
    const auto token = Social().CurrentToken();
    // Both conditions are needed because a token may outlast its login: with a token for user 7
    // but no login, the result is none.
    return token && IsLogin() ? std::optional(token->userId) : std::nullopt;
}

std::optional<std::string> TovrikSDK_Facebook::GetFBAccessToken() const {
    const auto token = Social().CurrentToken();
    return token ? std::optional(token->text) : std::nullopt;
}

void TovrikSDK_Facebook::Report(const std::string& json, float valueToSum) {
    // Logged before parsing, so that text which the next line rejects can still be found in the
    // log.
    Log::Warn("Facebook Report {}", json);
    // From {"cmd":"buy","level":2} the event gets the name buy and the single parameter level with
    // the value 2.
    const ScriptedEvent event(json);
    Social().LogAppEvent(event.name, valueToSum, event.parameters);
}

void TovrikSDK_Facebook::ReportPurchase(double amount, const std::string& currency,
                                        const std::optional<std::string>& jsonArgs) {
    Log::Warn("Facebook Purchase Report {}", ReportText(amount));
    // Infinity and NaN stop here, before the service hears of the purchase. The log line above has
    // already been written by then.
    if (!std::isfinite(amount)) throw Error("{} is no amount", ReportText(amount));
    // Nil arguments reach the service as no parameters at all, which differs from an empty object.
    // Arguments that do not parse throw before the purchase is logged.
    Social().LogPurchase(amount, currency, jsonArgs ? std::optional(Json::Parse(*jsonArgs).AsObject()) : std::nullopt);
}

void TovrikSDK_Facebook::SetAdvertiserTrackingEnabled(bool v) {
    Social().SetAdvertiserTrackingEnabled(v);
}

} // namespace vorpel
