/*
 * Declares a social service whose state is one flag and a queue of answers. `Poll` runs the queue
 * on the calling thread, and that is where the flag turns true. Login state needs no field,
 * because `IsLoggedIn` and `CurrentToken` give fixed answers that agree with the failing login.
 */
#pragma once

#include "engine/vendors/SocialService.h"
#include "engine/vendors/offline/Answers.h"

namespace vorpel {

/// Logs what it would send. It has no accounts, so every login fails.
class OfflineSocial final : public SocialService {
public:
    void Initialise(std::function<void()> onInitialised, std::function<void(bool)> onShown) override;
    bool IsInitialised() override { return initialised; }

    void LogIn(const std::vector<std::string>& readPermissions, OnLogin onResult) override;
    void LogOut() override;
    bool IsLoggedIn() override { return false; }
    std::optional<AccessToken> CurrentToken() override { return std::nullopt; }

    void LogAppEvent(const std::string& name, float valueToSum, const Json::Object& parameters) override;
    void LogPurchase(double amount, const std::string& currency,
                     const std::optional<Json::Object>& parameters) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void Poll() override { answers.Deliver(); }

private:
    bool initialised = false;
    // Answers still queued when the service is destroyed are dropped with it, so none is called
    // afterwards.
    Answers answers;
};

} // namespace vorpel
