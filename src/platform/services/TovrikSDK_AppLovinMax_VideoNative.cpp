#include "platform/services/TovrikSDK_AppLovinMax_VideoNative.h"

#include "engine/vendors/Vendors.h"
#include "platform/services/AdUnits.h"

namespace vorpel {

void TovrikSDK_AppLovinMax_VideoNative::Describe(Class<TovrikSDK_AppLovinMax_VideoNative, Record>& c) {
    using Self = TovrikSDK_AppLovinMax_VideoNative;
    c.Constructor<>();
    c.Field<&Self::type>("type");
    c.Field<&Self::id>("id");
    c.Field<&Self::loadCallback>("loadCallback", Writable);
    c.Field<&Self::loadErrorCallback>("loadErrorCallback", Writable);
    c.Field<&Self::playCallback>("playCallback", Writable);
    c.Method<&Self::Play>("Play");
    c.Method<&Self::Dispose>("Dispose");
}
VORPEL_REGISTER(TovrikSDK_AppLovinMax_VideoNative);

std::optional<AdFormat> TovrikSDK_AppLovinMax_VideoNative::Format() const {
    constexpr AdFormat formats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::RewardedInterstitial};
    return type >= 0 && type < std::ssize(formats) ? std::optional(formats[type]) : std::nullopt;
}

void TovrikSDK_AppLovinMax_VideoNative::Play(const OnPlayEvent& callback, const Value&) {
    playCallback = callback;
    if (const auto format = Format()) Vendors::Get<AdService>().Show(*format, id);
}

void TovrikSDK_AppLovinMax_VideoNative::Dispose() {
    if (const auto table = units.lock()) table->Remove(*this);
}

} // namespace vorpel
