/*
 * Lets scripts load ads by unit id and routes the ad service's events to the handle of the unit
 * concerned. A script calls Init first; once the service has started, LoadAd makes a handle,
 * enters it in the shared unit table and asks the service for the ad. Events then reach that table
 * by unit id, whether they come from the service or from a script calling one of the event
 * methods. The table is held by shared pointer, as the service's callbacks hold it too.
 */
#include "platform/services/TovrikSDK_AppLovinMAX.h"

#include "engine/vendors/Vendors.h"

namespace vorpel {
namespace {

// Codes that LoadAd hands to the error callback beside its message, so that a script can tell its
// own refusals apart without reading the text.
constexpr int notInitialised = -1;
constexpr int alreadyInProgress = -2;

} // namespace

void TovrikSDK_AppLovinMAX::Describe(Class<Self, Behaviour>& c) {
    c.Doc("Advertising for scripts: they load a unit by id and get a handle that shows its ad and hears its events.");
    DescribeSingleton(c);
    // The flag lives in the shared unit table, not in this object, and LoadAd tests that same
    // flag. A script that sets it to false therefore has its later loads refused with -1.
    c.Property(
         "adSDKInitComplete", [](Self& self) { return self.units->adSDKInitComplete.load(); },
         [](Self& self, bool isComplete) { self.units->adSDKInitComplete = isComplete; })
        .Doc("True once the ad service has started; loads are refused before. A script may set it.");
    DescribeOperation<GetABString>(c, "GetABString")
        .Doc("key, defaultValue", "The ad service's remote variable `key`, or `defaultValue` when it has none.");
    c.Method<&Self::Init>("Init").Doc(
        "finish",
        "Starts the ad service on the first call; `finish()` is called on the main thread once it has started.");
    c.Method<&Self::RemoveAdFromMap>("RemoveAdFromMap")
        .Doc("id", "Forgets the handle of unit `id`, so that it can be loaded again; its events are then not heard.");
    c.Method<&Self::LoadAd>("LoadAd").Doc(
        "id, type, callback, error",
        "Loads unit `id` as `type` (0 rewarded, 1 full screen, 2 both); `callback(handle)` or `error(message, code)`.");
    c.Method<&Self::LoadAs<VideoType::FullScreen>>("LoadFullScreenVideo")
        .Doc("id, callback, error", "Loads unit `id` as a full-screen ad, as `LoadAd` with type 1.");
    // Bound to the same instantiation as the name above, so the two names cannot come to differ in
    // behaviour.
    c.Method<&Self::LoadAs<VideoType::FullScreen>>("LoadExpressFullScreenVideo")
        .Doc("id, callback, error", "The same as `LoadFullScreenVideo`: loads unit `id` as a full-screen ad.");
    c.Method<&Self::LoadAs<VideoType::RewardFullScreen>>("LoadAwardFullScreenVideo")
        .Doc("id, callback, error", "Loads unit `id` as a rewarded full-screen ad, as `LoadAd` with type 2.");
    c.Method<&Self::LoadAwardVideo>("LoadAwardVideo")
        .Doc("id, pid, rewardName, rewardAmount, extra, callback, error",
             "Loads unit `id` as a rewarded ad; the service picks the reward, so the middle four are unused.");
    c.Method<&Self::LoadAwardVideo>("LoadExpressAwardVideo")
        .Doc("id, pid, rewardName, rewardAmount, extra, callback, error",
             "The same as `LoadAwardVideo`: loads unit `id` as a rewarded ad.");
    DescribeEventHandlers(c);
}
VORPEL_REGISTER(TovrikSDK_AppLovinMAX);

// Binds each script-visible event name to a template instance whose event kind is fixed at compile
// time. Missing ad or error details are replaced by default-constructed ones, so the unit table
// gets a complete event even when a script passes nil.
void TovrikSDK_AppLovinMAX::DescribeEventHandlers(Class<Self, Behaviour>& c) {
    using enum AdEvent::Kind;
    c.Method<&Self::Raise<Loaded>>("OnAdLoadEvent")
        .Doc("adUnitId, adInfo",
             "Acts as the service's report that unit `adUnitId` has loaded: its handle's `loadCallback` runs.");
    c.Method<&Self::RaiseFailure<LoadFailed>>("OnAdLoadFailedEvent")
        .Doc("adUnitId, errorInfo, adInfo",
             "Acts as a failed load: the handle is disposed and `loadErrorCallback(message, code)` runs.");
    c.Method<&Self::RaiseFailure<DisplayFailed>>("OnAdFailedToDisplayEvent")
        .Doc("adUnitId, errorInfo, adInfo",
             "Acts as a failed showing: the handle hears \"Error\" and the unit is forgotten.");
    c.Method<&Self::Raise<Displayed>>("OnAdDisplayedEvent")
        .Doc("adUnitId, adInfo", "Acts as a showing: the handle hears \"OnShow\", then \"Revenue,AMOUNT,NETWORK\".");
    c.Method<&Self::Raise<Clicked>>("OnAdClickedEvent")
        .Doc("adUnitId, adInfo", "Acts as a click on the ad: the handle hears \"Click\".");
    c.Method<&Self::Raise<Hidden>>("OnAdDismissedEvent")
        .Doc("adUnitId, adInfo", "Acts as the ad's closing: the handle hears \"Close\" and the unit is forgotten.");
    c.Method<&Self::Raise<RevenuePaid>>("OnAdRevenuePaidEvent")
        .Doc("adUnitId, adInfo", "Acts as the service's report of paid revenue: the handle hears \"Paid\".");
    // A lambda is needed because the script passes the reward between the id and the ad details,
    // and Raise has no parameter for it.
    c.Method("OndAdReceivedRewardEvent", [](Self& self, const std::string& adUnitId, const Value&,
                                            const Info& adInfo) { self.Raise<RewardReceived>(adUnitId, adInfo); })
        .Doc("adUnitId, reward, adInfo",
             "Acts as a granted reward: the handle hears \"RewardVerify\"; `reward` is unused.");
}

void TovrikSDK_AppLovinMAX::Init(const Callback<void()>& finish) {
    // Comes before the guard below so that the callback of a second or later call is handed on as
    // well.
    units->WhenInitialised(finish);
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which stop here. The subscription and the service's start thus happen once for
    // this object.
    if (std::exchange(hasStartedService, true)) return;
    SingtonMng::Subscribe({this, &Self::ForgetUnits});
    // Each bound callback stores its own copy of the shared pointer, so the unit table stays alive
    // for as long as the service holds either callback, even if this object has gone.
    Vendors::Get<AdService>().Initialise(std::bind_front(&AdUnits::OnInitialised, units),
                                         std::bind_front(&AdUnits::OnEvent, units));
}

void TovrikSDK_AppLovinMAX::LoadAd(const std::string& id, VideoType type, const OnLoad& callback,
                                   const OnLoadError& error) {
    if (!units->adSDKInitComplete) {
        error("Not Init", notInitialised);
        return Log::Error("TovrikSDK_AppLovinMAX 尚未初始化完成");
    }

    // The handle is filled in completely before it enters the table, so an event that finds it
    // there also finds its callbacks.
    const auto handle = std::make_shared<AdUnits::Unit>();
    handle->type = static_cast<int>(type);
    handle->id = id;
    handle->loadCallback = callback;
    handle->loadErrorCallback = error;
    // The refusal goes to the error callback of this call; the handle already loading under the
    // same id keeps its own callbacks and carries on.
    if (!units->Add(handle)) {
        error("Already in progress", alreadyInProgress);
        return Log::Error("TovrikSDK_AppLovinMAX Already Exist");
    }
    // The service is asked only after the handle is in the table, so that an answer has a handle
    // to reach. Type 1, for example, is stored as the number 1 and becomes the interstitial format
    // here.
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
    // Tests whether the variable exists, not whether it has text: one that is present but empty is
    // returned as it is, and the default is left aside.
    return value ? value : defaultValue;
}

void TovrikSDK_AppLovinMAX::GiveBack() {
    // Closes the table instead of dropping it, since the pointer is const and the service's
    // callbacks may still refer to the same table.
    units->Close();
}

} // namespace vorpel
