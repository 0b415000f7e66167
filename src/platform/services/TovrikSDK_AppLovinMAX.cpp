#include "platform/services/TovrikSDK_AppLovinMAX.h"

#include "engine/vendors/Vendors.h"

namespace vorpel {
namespace {

constexpr int notInitialised = -1;
constexpr int alreadyInProgress = -2;

} // namespace

void TovrikSDK_AppLovinMAX::Describe(Class<Self, Behaviour>& c) {
    DescribeSingleton(c);
    c.Property(
        "adSDKInitComplete", [](Self& self) { return self.units->adSDKInitComplete.load(); },
        [](Self& self, bool isComplete) { self.units->adSDKInitComplete = isComplete; });
    DescribeOperation<GetABString>(c, "GetABString");
    c.Method<&Self::Init>("Init");
    c.Method<&Self::RemoveAdFromMap>("RemoveAdFromMap");
    c.Method<&Self::LoadAd>("LoadAd");
    c.Method<&Self::LoadAs<VideoType::FullScreen>>("LoadFullScreenVideo");
    c.Method<&Self::LoadAs<VideoType::FullScreen>>("LoadExpressFullScreenVideo");
    c.Method<&Self::LoadAs<VideoType::RewardFullScreen>>("LoadAwardFullScreenVideo");
    c.Method<&Self::LoadAwardVideo>("LoadAwardVideo");
    c.Method<&Self::LoadAwardVideo>("LoadExpressAwardVideo");
    DescribeEventHandlers(c);
}
VORPEL_REGISTER(TovrikSDK_AppLovinMAX);

void TovrikSDK_AppLovinMAX::DescribeEventHandlers(Class<Self, Behaviour>& c) {
    using enum AdEvent::Kind;
    c.Method<&Self::Raise<Loaded>>("OnAdLoadEvent");
    c.Method<&Self::RaiseFailure<LoadFailed>>("OnAdLoadFailedEvent");
    c.Method<&Self::RaiseFailure<DisplayFailed>>("OnAdFailedToDisplayEvent");
    c.Method<&Self::Raise<Displayed>>("OnAdDisplayedEvent");
    c.Method<&Self::Raise<Clicked>>("OnAdClickedEvent");
    c.Method<&Self::Raise<Hidden>>("OnAdDismissedEvent");
    c.Method<&Self::Raise<RevenuePaid>>("OnAdRevenuePaidEvent");
    c.Method("OndAdReceivedRewardEvent", [](Self& self, const std::string& adUnitId, const Value&, const Info& adInfo) {
        self.Raise<RewardReceived>(adUnitId, adInfo);
    });
}

void TovrikSDK_AppLovinMAX::Init(const Callback<void()>& finish) {
    units->WhenInitialised(finish);
    if (std::exchange(hasStartedService, true)) return;
    SingtonMng::Subscribe({this, &Self::ForgetUnits});
    Vendors::Get<AdService>().Initialise(std::bind_front(&AdUnits::OnInitialised, units),
                                         std::bind_front(&AdUnits::OnEvent, units));
}

void TovrikSDK_AppLovinMAX::LoadAd(const std::string& id, VideoType type, const OnLoad& callback,
                                   const OnLoadError& error) {
    if (!units->adSDKInitComplete) {
        error("Not Init", notInitialised);
        return Log::Error("TovrikSDK_AppLovinMAX 尚未初始化完成");
    }

    const auto handle = std::make_shared<AdUnits::Unit>();
    handle->type = static_cast<int>(type);
    handle->id = id;
    handle->loadCallback = callback;
    handle->loadErrorCallback = error;
    if (!units->Add(handle)) {
        error("Already in progress", alreadyInProgress);
        return Log::Error("TovrikSDK_AppLovinMAX Already Exist");
    }
    if (const auto format = handle->Format()) Vendors::Get<AdService>().Load(*format, id);
}

// Which reward an ad gives is not chosen here, so what a script names for it is not used.
void TovrikSDK_AppLovinMAX::LoadAwardVideo(const std::string& id, const std::optional<std::string>&,
                                           const std::optional<std::string>&, int, const std::optional<std::string>&,
                                           const OnLoad& callback, const OnLoadError& error) {
    LoadAd(id, VideoType::Reward, callback, error);
}

std::optional<std::string> TovrikSDK_AppLovinMAX::GetABString(const std::string& key,
                                                              const std::optional<std::string>& defaultValue) {
    const std::optional<std::string> value = Vendors::Get<AdService>().RemoteVariable(key);
    return value ? value : defaultValue;
}

void TovrikSDK_AppLovinMAX::GiveBack() {
    units->Close();
}

} // namespace vorpel
