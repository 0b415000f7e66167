/*
 * Gives scripts purchase attribution, with one path that reports revenue at once and two that
 * report it after verification. The store paths hand the purchase to the attribution service, and
 * the revenue event goes out only when the answer is a pass. Starting attribution and starting
 * verification are separate calls, each with its own token. The class keeps no state of its own:
 * the service is fetched from the vendor registry at each use.
 */
#include "platform/services/TovrikSDK_Adjust.h"

#include "engine/vendors/AttributionSession.h"
#include "engine/vendors/Vendors.h"

namespace vorpel {
namespace {

AttributionService& Attribution() {
    return Vendors::Get<AttributionService>();
}

// The event is captured by copy, since the answer may arrive after this function has returned and
// its reference arguments are gone. An empty state compares unequal to Passed, so no answer counts
// the same as a refusal: nothing is tracked and the script is not told.
void TrackIfVerified(const Purchase& purchase, const RevenueEvent& event) {
    const auto onVerified = [event](std::optional<VerificationState> state) {
        if (state == VerificationState::Passed) Attribution().Track(event);
    };
    Attribution().Verify(purchase, onVerified, "AdjustPurchase");
}

} // namespace

void TovrikSDK_Adjust::Describe(Class<TovrikSDK_Adjust, Behaviour>& c) {
    c.Doc(
        "Attribution for scripts: it reports their purchases as revenue, those from a store once they pass "
        "verification.");
    DescribeSingleton(c);
    c.Method<&TovrikSDK_Adjust::Init>("Init").Doc(
        "finish, token", "Starts attribution in production for the app `token`, then calls `finish()` at once.");
    c.Method<&TovrikSDK_Adjust::InitPurchase>("InitPurchase")
        .Doc("token, environment",
             "Starts purchase verification for the app `token` in `environment`: 0 sandbox, 1 production.");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseAndroid>("ReportPurchaseAndroid")
        .Doc("sku, orderID, itemToken, eventToken, amount, currency",
             "Reports `amount` in `currency` under `eventToken` once the store's `itemToken` for `sku` verifies.");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseiOS>("ReportPurchaseiOS")
        .Doc("sku, orderID, receipt, eventToken, amount, currency",
             "Reports `amount` in `currency` under `eventToken` once the store `receipt` of `orderID` verifies.");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseDirect>("ReportPurchaseDirect")
        .Doc("eventToken, orderID, amount, currency",
             "Reports `amount` in `currency` (such as \"USD\") under `eventToken` at once, unverified.");
    c.Method<&TovrikSDK_Adjust::Report>("Report").Doc(
        "param",
        "Does nothing: attribution has no events of the scripts' own, which call this on every service alike.");
}
VORPEL_REGISTER(TovrikSDK_Adjust);

void TovrikSDK_Adjust::InitAdjust(const std::string& adjustAppToken) {
    // A new game object carries the session component, and it exists before the service is started
    // on the next line.
    GameObject::Create("Adjust").AddComponent<AttributionSession>();
    Attribution().Start({.appToken = adjustAppToken,
                         .environment = AttributionEnvironment::Production,
                         .logLevel = AttributionLogLevel::Suppressed,
                         .sendInBackground = true});
}

void TovrikSDK_Adjust::Init(const Callback<void()>& finish, const std::string& token) {
    InitAdjust(token);
    // Runs as soon as the start request has been made, so it tells the script that the call is
    // over, not that the service has answered.
    finish();
}

void TovrikSDK_Adjust::InitPurchase(const std::string& token, AttributionEnvironment environment) {
    // The script picks the environment here, whereas InitAdjust is fixed to production. Nothing
    // links the two, so a sandbox verification can stand beside production attribution.
    Attribution().StartVerification(
        {.appToken = token, .environment = environment, .logLevel = AttributionLogLevel::Info});
}

void TovrikSDK_Adjust::ReportPurchaseAndroid(const std::string& sku, const std::string& orderID,
                                             const std::string& itemToken, const std::string& eventToken, double amount,
                                             const std::string& currency) {
    // The order id takes no part in this verification, which goes by product and token; it travels
    // only in the revenue event.
    TrackIfVerified(TokenPurchase{.sku = sku, .token = itemToken}, {eventToken, amount, currency, orderID});
}

void TovrikSDK_Adjust::ReportPurchaseiOS(const std::string& sku, const std::string& orderID, const std::string& receipt,
                                         const std::string& eventToken, double amount, const std::string& currency) {
    // Here the order id serves twice: as the transaction to verify and as the order of the revenue
    // event.
    TrackIfVerified(ReceiptPurchase{.receipt = receipt, .transactionId = orderID, .productId = sku},
                    {eventToken, amount, currency, orderID});
}

void TovrikSDK_Adjust::ReportPurchaseDirect(const std::string& eventToken, const std::string& orderID, double amount,
                                            const std::string& currency) {
    Attribution().Track({eventToken, amount, currency, orderID});
}

} // namespace vorpel
