#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/vendors/VendorService.h"

namespace vorpel {

struct AccessToken {
    std::string userId;
    std::string text; ///< A secret: never log it.
    std::vector<std::string> permissions;
    std::chrono::sys_seconds expires;
};

struct LoginResult {
    std::string error; ///< Empty when there was none.
    bool cancelled = false;
    std::string raw; ///< The service's answer, as JSON. It holds the access token: never log it.
};

/// Login through a social network, and its app events. Calls and callbacks are on the main thread.
class SocialService : public VendorService {
public:
    using OnLogin = std::function<void(const std::optional<LoginResult>&)>;

    /// `onShown` is told when the service's own screens hide the game, and when they show it again.
    virtual void Initialise(std::function<void()> onInitialised, std::function<void(bool)> onShown) = 0;
    virtual bool IsInitialised() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, OnLogin onResult) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::optional<AccessToken> CurrentToken() = 0;

    virtual void LogAppEvent(const std::string& name, float valueToSum, const Json::Object& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency,
                             const std::optional<Json::Object>& parameters) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace vorpel
