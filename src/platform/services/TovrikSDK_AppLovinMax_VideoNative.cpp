/*
 * Turns a script's handle into calls on the ad service: the type number selects a format, and that
 * format with the unit id names the ad to show. Disposal goes the other way, to the unit table
 * that the handle refers to weakly.
 */
#include "platform/services/TovrikSDK_AppLovinMax_VideoNative.h"

#include "engine/vendors/Vendors.h"
#include "platform/services/AdUnits.h"

namespace vorpel {

void TovrikSDK_AppLovinMax_VideoNative::Describe(Class<TovrikSDK_AppLovinMax_VideoNative, Record>& c) {
    using Self = TovrikSDK_AppLovinMax_VideoNative;
    c.Doc("The scripts' handle of one ad unit that is loading or showing; its callbacks run on the main thread.");
    c.Constructor<>().Doc("Makes a handle of no unit; `TovrikSDK_AppLovinMAX.LoadAd` makes the ones that work.");
    c.Field<&Self::type>("type").Doc(
        "0 rewarded, 1 full screen, 2 rewarded full screen; another number shows nothing.");
    c.Field<&Self::id>("id").Doc("The ad unit's id, as the script passed it to the load.");
    c.Field<&Self::loadCallback>("loadCallback", Writable)
        .Doc("Called with this handle once the unit has loaded and can `Play`.");
    c.Field<&Self::loadErrorCallback>("loadErrorCallback", Writable)
        .Doc("Called with a message and a code when the load fails: -1 not started, -2 already loading.");
    c.Field<&Self::playCallback>("playCallback", Writable)
        .Doc(
            "Called with \"OnShow\", \"Revenue,AMOUNT,NETWORK\", \"Click\", \"RewardVerify\", \"Paid\", \"Close\" or "
            "\"Error\".");
    c.Method<&Self::Play>("Play").Doc(
        "callback, scene", "Shows the loaded ad; `callback(event)` becomes `playCallback`. `scene` is unused.");
    c.Method<&Self::Dispose>("Dispose").Doc("Frees the unit for another load, unless a newer handle has taken it.");
}
VORPEL_REGISTER(TovrikSDK_AppLovinMax_VideoNative);

std::optional<AdFormat> TovrikSDK_AppLovinMax_VideoNative::Format() const {
    constexpr AdFormat formats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::RewardedInterstitial};
    // The signed size keeps the comparison correct for negative numbers. Type 2 gives the rewarded
    // interstitial format, while -1 and 3 give none and never index the array.
    return type >= 0 && type < std::ssize(formats) ? std::optional(formats[type]) : std::nullopt;
}

void TovrikSDK_AppLovinMax_VideoNative::Play(const OnPlayEvent& callback, const Value&) {
    // Set before the showing is asked for, so that its first event already goes to the new
    // callback.
    playCallback = callback;
    if (const auto format = Format()) Vendors::Get<AdService>().Show(*format, id);
}

void TovrikSDK_AppLovinMax_VideoNative::Dispose() {
    // The weak pointer keeps handle and table from owning each other. A handle made by a script
    // has no table, and for it this does nothing.
    if (const auto table = units.lock()) table->Remove(*this);
}

} // namespace vorpel
