#include "platform/services/TovrikSDK_Adjust.h"

#include "engine/vendors/AttributionSession.h"
#include "engine/vendors/Vendors.h"

namespace vorpel {
namespace {

AttributionService& Attribution() {
    return Vendors::Get<AttributionService>();
}

void TrackIfVerified(const Purchase& purchase, const RevenueEvent& event) {
    const auto onVerified = [event](std::optional<VerificationState> state) {
        if (state == VerificationState::Passed) Attribution().Track(event);
    };
    Attribution().Verify(purchase, onVerified, "AdjustPurchase");
}

} // namespace

void TovrikSDK_Adjust::Describe(Class<TovrikSDK_Adjust, Behaviour>& c) {
    DescribeSingleton(c);
    c.Method<&TovrikSDK_Adjust::Init>("Init");
    c.Method<&TovrikSDK_Adjust::InitPurchase>("InitPurchase");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseAndroid>("ReportPurchaseAndroid");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseiOS>("ReportPurchaseiOS");
    c.Method<&TovrikSDK_Adjust::ReportPurchaseDirect>("ReportPurchaseDirect");
    c.Method<&TovrikSDK_Adjust::Report>("Report");
}
VORPEL_REGISTER(TovrikSDK_Adjust);

void TovrikSDK_Adjust::InitAdjust(const std::string& adjustAppToken) {
    GameObject::Create("Adjust").AddComponent<AttributionSession>();
    Attribution().Start({.appToken = adjustAppToken,
                         .environment = AttributionEnvironment::Production,
                         .logLevel = AttributionLogLevel::Suppressed,
                         .sendInBackground = true});
}

void TovrikSDK_Adjust::Init(const Callback<void()>& finish, const std::string& token) {
    InitAdjust(token);
    finish();
}

void TovrikSDK_Adjust::InitPurchase(const std::string& token, AttributionEnvironment environment) {
    Attribution().StartVerification(
        {.appToken = token, .environment = environment, .logLevel = AttributionLogLevel::Info});
}

void TovrikSDK_Adjust::ReportPurchaseAndroid(const std::string& sku, const std::string& orderID,
                                             const std::string& itemToken, const std::string& eventToken, double amount,
                                             const std::string& currency) {
    TrackIfVerified(TokenPurchase{.sku = sku, .token = itemToken}, {eventToken, amount, currency, orderID});
}

void TovrikSDK_Adjust::ReportPurchaseiOS(const std::string& sku, const std::string& orderID, const std::string& receipt,
                                         const std::string& eventToken, double amount, const std::string& currency) {
    TrackIfVerified(ReceiptPurchase{.receipt = receipt, .transactionId = orderID, .productId = sku},
                    {eventToken, amount, currency, orderID});
}

void TovrikSDK_Adjust::ReportPurchaseDirect(const std::string& eventToken, const std::string& orderID, double amount,
                                            const std::string& currency) {
    Attribution().Track({eventToken, amount, currency, orderID});
}

} // namespace vorpel
