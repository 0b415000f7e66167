#pragma once

#include "platform/bridge/ServiceWrapper.h"
#include "platform/services/AdUnits.h"

namespace vorpel {

/// Advertising for scripts: they load a unit, and get a handle that shows its ad and hears its events.
class TovrikSDK_AppLovinMAX final : public ServiceWrapper<TovrikSDK_AppLovinMAX, WrapperScope::Process> {
    using Self = TovrikSDK_AppLovinMAX;

public:
    enum class TovrikSDK_AppLovinMAXVideoType { Reward, FullScreen, RewardFullScreen };
    using VideoType = TovrikSDK_AppLovinMAXVideoType;
    using OnLoad = AdUnits::Unit::OnLoad;
    using OnLoadError = AdUnits::Unit::OnLoadError;

    static constexpr const char* receiver = "SDK_AppLovinMAX";

    static void Describe(Class<TovrikSDK_AppLovinMAX, Behaviour>& c);

    /// `finish` runs on the main thread once the service is initialised. Only the first call starts it.
    void Init(const Callback<void()>& finish);

    /// Refuses, through `error` and at once, before the service is initialised and while the unit has a handle.
    void LoadAd(const std::string& id, VideoType type, const OnLoad& callback, const OnLoadError& error);
    void RemoveAdFromMap(const std::string& id) { units->Remove(id); }

    static std::optional<std::string> GetABString(const std::string& key,
                                                  const std::optional<std::string>& defaultValue);

    void GiveBack() override;

private:
    using Info = std::optional<AdInfo>;
    using Failure = std::optional<AdError>;

    static void DescribeEventHandlers(Class<TovrikSDK_AppLovinMAX, Behaviour>& c);

    template <VideoType type>
    void LoadAs(const std::string& id, const OnLoad& callback, const OnLoadError& error) {
        LoadAd(id, type, callback, error);
    }

    void LoadAwardVideo(const std::string& id, const std::optional<std::string>& pid,
                        const std::optional<std::string>& rewardName, int rewardAmount,
                        const std::optional<std::string>& extra, const OnLoad& callback, const OnLoadError& error);

    /// An event from a script has the same effect as one from the service.
    template <AdEvent::Kind kind>
    void Raise(const std::string& adUnitId, const Info& adInfo) {
        units->OnEvent({kind, adUnitId, adInfo.value_or(AdInfo{})});
    }

    template <AdEvent::Kind kind>
    void RaiseFailure(const std::string& adUnitId, const Failure& errorInfo, const Info& adInfo) {
        units->OnEvent({kind, adUnitId, adInfo.value_or(AdInfo{}), errorInfo.value_or(AdError{})});
    }

    void ForgetUnits() { units->Clear(); }

    const std::shared_ptr<AdUnits> units = std::make_shared<AdUnits>();
    bool hasStartedService = false;
};

} // namespace vorpel
