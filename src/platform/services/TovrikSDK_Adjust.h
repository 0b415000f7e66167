#pragma once

#include "engine/vendors/AttributionService.h"
#include "platform/bridge/ServiceWrapper.h"

namespace vorpel {

/// Attribution for scripts: it reports their purchases as revenue.
class TovrikSDK_Adjust final : public ServiceWrapper<TovrikSDK_Adjust, WrapperScope::Process> {
public:
    static constexpr const char* receiver = "SDK_Adjust";

    static void Describe(Class<TovrikSDK_Adjust, Behaviour>& c);

    void InitAdjust(const std::string& adjustAppToken);
    void Init(const Callback<void()>& finish, const std::string& token);
    void InitPurchase(const std::string& token, AttributionEnvironment environment);

    // These two report only a purchase that passes verification, and say nothing of one that does not.
    void ReportPurchaseAndroid(const std::string& sku, const std::string& orderID, const std::string& itemToken,
                               const std::string& eventToken, double amount, const std::string& currency);
    void ReportPurchaseiOS(const std::string& sku, const std::string& orderID, const std::string& receipt,
                           const std::string& eventToken, double amount, const std::string& currency);

    void ReportPurchaseDirect(const std::string& eventToken, const std::string& orderID, double amount,
                              const std::string& currency);

    /// Attribution has no events of the scripts' own; they call this on every service alike.
    void Report(const Value& /*param*/) {}
};

} // namespace vorpel
