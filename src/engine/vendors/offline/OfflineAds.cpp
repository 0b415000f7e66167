/*
 * Plays an ad network in memory: loads and shows are decided at once against the set `loaded`,
 * while their outcomes are queued in `answers` as events. The listener hears of them at the next
 * `Poll`, in the order in which they were raised. Since the set changes before the event arrives,
 * a show right after a load already succeeds.
 */
#include "engine/vendors/offline/OfflineAds.h"

#include <thread>

namespace vorpel {
namespace {

constexpr int noSuchUnit = 1;
constexpr int notLoaded = 2;

const char* NameOf(AdFormat format) {
    // Indexed by the value of the format, so the order must follow that of `AdFormat`.
    constexpr const char* names[] = {"rewarded ad", "interstitial", "rewarded interstitial"};
    return names[static_cast<int>(format)];
}

} // namespace

void OfflineAds::Initialise(std::function<void()> onInitialised, std::function<void(const AdEvent&)> listener) {
    Log::Info("[offline ads] initialise");
    onEvent = std::move(listener);
    answers.Add(std::move(onInitialised));
}

void OfflineAds::Load(AdFormat format, const std::string& unitId) {
    Log::Info("[offline ads] load {} {}", NameOf(format), unitId);
    if (unitId.empty()) return Raise(AdEvent::Kind::LoadFailed, unitId, {"No such unit", noSuchUnit});
    loaded.emplace(format, unitId);
    Raise(AdEvent::Kind::Loaded, unitId);
}

void OfflineAds::Show(AdFormat format, const std::string& unitId) {
    Log::Info("[offline ads] show {} {}", NameOf(format), unitId);
    // Erasing uses the ad up, so each show needs a load before it, and two loads of the same unit
    // count as one.
    if (!loaded.erase({format, unitId})) return Raise(AdEvent::Kind::DisplayFailed, unitId, {"Not loaded", notLoaded});
    Raise(AdEvent::Kind::Displayed, unitId);
    Raise(AdEvent::Kind::RevenuePaid, unitId);
    if (format != AdFormat::Interstitial) Raise(AdEvent::Kind::RewardReceived, unitId);
    Raise(AdEvent::Kind::Hidden, unitId);
}

void OfflineAds::Poll() {
    // Another thread delivers, as with a real service. The frame waits for it, so that a run can be repeated.
    if (!answers.Empty()) std::thread([this] { answers.Deliver(); }).join();
}

void OfflineAds::Raise(AdEvent::Kind kind, const std::string& unitId, AdError error) {
    if (!onEvent) return;
    answers.Add([this, event = AdEvent{kind, unitId, {0, "offline"}, std::move(error)}] { onEvent(event); });
}

} // namespace vorpel
