/*
 * Logs the calls, and queues the answers to `Initialise` and `LogIn` until the next `Poll`. The
 * second callback of `Initialise` is not kept, and so is never called. Events and purchases can be
 * logged before initialisation, since nothing here checks for it.
 */
#include "engine/vendors/offline/OfflineSocial.h"

namespace vorpel {

void OfflineSocial::Initialise(std::function<void()> onInitialised, std::function<void(bool)>) {
    Log::Info("[offline social] initialise");
    // Queued before the callback, so that `IsInitialised` is already true when `onInitialised`
    // runs.
    answers.Add([this] { initialised = true; });
    answers.Add(std::move(onInitialised));
}

void OfflineSocial::LogIn(const std::vector<std::string>& readPermissions, OnLogin onResult) {
    Log::Info("[offline social] log in with {}", fmt::join(readPermissions, ", "));
    answers.Add([onResult = std::move(onResult)] { onResult(LoginResult{.error = "The login service is offline"}); });
}

void OfflineSocial::LogOut() {
    Log::Info("[offline social] log out");
}

void OfflineSocial::LogAppEvent(const std::string& name, float valueToSum, const Json::Object& parameters) {
    Log::Info("[offline social] event {}: {} {}", name, valueToSum, Json(parameters).Write());
}

void OfflineSocial::LogPurchase(double amount, const std::string& currency,
                                const std::optional<Json::Object>& parameters) {
    Log::Info("[offline social] purchase: {} {}{}", amount, currency,
              parameters ? " " + Json(*parameters).Write() : "");
}

void OfflineSocial::SetAdvertiserTrackingEnabled(bool enabled) {
    Log::Info("[offline social] advertiser tracking {}", enabled ? "on" : "off");
}

} // namespace vorpel
