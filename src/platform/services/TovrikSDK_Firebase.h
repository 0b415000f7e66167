#pragma once

#include <deque>

#include "platform/bridge/ServiceWrapper.h"
#include "platform/services/FirebaseCustomException.h"

namespace vorpel {

/// Analytics for scripts. Once started it also raises each error line as an exception, one a frame, for the service's
/// crash collection. That lasts until the first soft restart, since services are started once per process.
class TovrikSDK_Firebase final : public ServiceWrapper<TovrikSDK_Firebase, WrapperScope::Restart> {
public:
    static constexpr const char* receiver = "TovrikSDK_Firebase";

    static void Describe(Class<TovrikSDK_Firebase, Behaviour>& c);

    void Init();

    /// `json` is an object whose "cmd" names the event, and whose other members are its parameters.
    void Report(const std::string& json);
    void ReportPurchase(const std::string& transactionId, const std::string& currency, double amount);
    void ReportIAARevenue(const std::string& platform, const std::string& network, const std::string& adFormat,
                          const std::string& unitName, const std::string& currency, double revenue);

    void LateUpdate() override;
    void GiveBack() override;

private:
    std::deque<FirebaseCustomException> needReported;
    std::optional<Log::Listener> logHook;
};

} // namespace vorpel
