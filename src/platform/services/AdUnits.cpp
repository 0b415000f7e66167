#include "platform/services/AdUnits.h"

#include "core/tasks/UnityDispatcher.h"
#include "platform/services/ReportText.h"

namespace vorpel {
namespace {

constexpr const char* adLogTag = "[TovrikSDK_AppLovinMAX]";

std::string TextOf(const AdError& error) {
    return fmt::format("[AdError code: {}, message: {}]", error.code, error.message);
}

} // namespace

bool AdUnits::Add(const Unit::Handle& handle) {
    const std::scoped_lock lock(mutex);
    handle->units = weak_from_this();
    return videoMap.emplace(handle->id, handle).second;
}

void AdUnits::Remove(const std::string& id) {
    const std::scoped_lock lock(mutex);
    videoMap.erase(id);
}

void AdUnits::Remove(const Unit& handle) {
    const std::scoped_lock lock(mutex);
    std::erase_if(videoMap, [&](const auto& entry) { return entry.second.get() == &handle; });
}

void AdUnits::Clear() {
    const std::scoped_lock lock(mutex);
    videoMap.clear();
}

void AdUnits::Close() {
    const std::scoped_lock lock(mutex);
    isClosed = true;
    videoMap.clear();
    waiting.clear();
}

void AdUnits::WhenInitialised(const Callback<void()>& finish) {
    const std::scoped_lock lock(mutex);
    if (isInitialised) return UnityDispatcher::PostTask(finish);
    waiting.push_back(finish);
}

void AdUnits::OnInitialised() {
    const std::scoped_lock lock(mutex);
    isInitialised = true;
    adSDKInitComplete = true;
    for (Callback<void()>& finish : std::exchange(waiting, {})) UnityDispatcher::PostTask(std::move(finish));
}

void AdUnits::OnEvent(const AdEvent& event) {
    const std::scoped_lock lock(mutex);
    if (isClosed) return;
    const std::string& id = event.unitId;
    switch (event.kind) {
        case AdEvent::Kind::Loaded: return OnLoaded(event);
        case AdEvent::Kind::LoadFailed: return OnLoadFailed(event);
        case AdEvent::Kind::Displayed:
            PlayEvent(id, "OnShow");
            return PlayEvent(id, fmt::format("Revenue,{},{}", ReportText(event.info.revenue), event.info.networkName));
        case AdEvent::Kind::DisplayFailed:
            PlayEvent(id, "Error");
            return Log::Error("{} OnAdFailedToDisplayEvent {}", adLogTag, TextOf(event.error));
        case AdEvent::Kind::Clicked: return PlayEvent(id, "Click");
        case AdEvent::Kind::Hidden: return PlayEvent(id, "Close");
        case AdEvent::Kind::RewardReceived: return PlayEvent(id, "RewardVerify");
        case AdEvent::Kind::RevenuePaid: return PlayEvent(id, "Paid");
    }
}

AdUnits::Unit::Handle AdUnits::LookUp(const std::string& id) const {
    const auto found = videoMap.find(id);
    if (found != videoMap.end()) return found->second;
    Log::Error("{} could not find the unit {}", adLogTag, id);
    return nullptr;
}

void AdUnits::OnLoaded(const AdEvent& event) {
    Unit::Handle handle = LookUp(event.unitId);
    if (!handle) return;
    Log::Info("{} OnAdLoadEvent [AdInfo unit: {}, network: {}, revenue: {}]", adLogTag, event.unitId,
              event.info.networkName, ReportText(event.info.revenue));
    UnityDispatcher::PostTask([handle = std::move(handle)] { handle->loadCallback(handle); });
}

void AdUnits::OnLoadFailed(const AdEvent& event) {
    Unit::Handle handle = LookUp(event.unitId);
    if (!handle) return;
    Log::Error("{} OnAdLoadFailedEvent {}{}", adLogTag, event.unitId, TextOf(event.error));
    UnityDispatcher::PostTask([handle = std::move(handle), error = event.error] {
        handle->Dispose();
        handle->loadErrorCallback(error.message, error.code);
    });
}

void AdUnits::PlayEvent(const std::string& id, const std::string& text) {
    Unit::Handle handle = LookUp(id);
    if (!handle) return;
    if (text == "Error" || text == "Close") videoMap.erase(id);
    Log::Info("{} PlayEvent {}", adLogTag, text);
    // The task takes the handle along, so that its callbacks are never dropped on the service's thread.
    UnityDispatcher::PostTask([handle = std::move(handle), text] { handle->playCallback(text); });
}

} // namespace vorpel
