#pragma once

#include "engine/object/Class.h"
#include "engine/vendors/AdService.h"

namespace vorpel {

class AdUnits;

/// The scripts' handle of one ad unit that is loading or showing. Its fields are for the main thread only.
class TovrikSDK_AppLovinMax_VideoNative final : public Record {
public:
    using Handle = std::shared_ptr<TovrikSDK_AppLovinMax_VideoNative>;
    using OnLoad = Callback<void(Handle)>;
    using OnLoadError = Callback<void(const std::string&, int)>;
    using OnPlayEvent = Callback<void(const std::string&)>;

    static void Describe(Class<TovrikSDK_AppLovinMax_VideoNative, Record>& c);

    /// None for a `type` that is no format.
    std::optional<AdFormat> Format() const;

    /// `callback` hears "OnShow", "Revenue,AMOUNT,NETWORK", "Click", "RewardVerify", "Paid", "Close" and "Error".
    void Play(const OnPlayEvent& callback, const Value& scene);

    /// Frees the unit for another load, unless a newer handle has taken it.
    void Dispose();

    int type = 0;
    std::string id;
    OnLoad loadCallback;
    OnLoadError loadErrorCallback;
    OnPlayEvent playCallback;
    std::weak_ptr<AdUnits> units;
};

} // namespace vorpel
