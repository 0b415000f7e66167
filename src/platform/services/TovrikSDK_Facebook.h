#pragma once

#include "engine/vendors/SocialService.h"
#include "platform/bridge/ServiceWrapper.h"

namespace vorpel {

/// Social login and app events for scripts.
class TovrikSDK_Facebook final : public ServiceWrapper<TovrikSDK_Facebook, WrapperScope::Process> {
public:
    using OnAnswer = Callback<void(const std::string&)>;

    static constexpr const char* receiver = "SDK_Facebook";

    static void Describe(Class<TovrikSDK_Facebook, Behaviour>& c);

    void Init();

    /// `success` gets the service's raw answer; `failed` gets that, or a reason. Only the last call's two are kept.
    void Login(const OnAnswer& success, const OnAnswer& failed);
    void LogOut();
    bool IsLogin() const;

    /// None while nobody is logged in.
    std::optional<std::string> GetFBUserId() const;
    /// A token may outlast its login.
    std::optional<std::string> GetFBAccessToken() const;

    /// `json` is an object whose "cmd" names the event, and whose other members are its parameters.
    void Report(const std::string& json, float valueToSum);
    void ReportPurchase(double amount, const std::string& currency, const std::optional<std::string>& jsonArgs);
    void SetAdvertiserTrackingEnabled(bool v);

private:
    void HandleResult(const std::optional<LoginResult>& result);

    OnAnswer loginSuccAction;
    OnAnswer loginFailAction;
};

} // namespace vorpel
