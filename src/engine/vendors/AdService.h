#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Object.h"
#include "engine/vendors/VendorService.h"

namespace vorpel {

enum class AdFormat { Rewarded, Interstitial, RewardedInterstitial };

struct AdInfo {
    static void Describe(Class<AdInfo>& c);

    double revenue = 0;
    std::string networkName;
};

struct AdError {
    static void Describe(Class<AdError>& c);

    std::string message;
    int code = 0;
};

/// Something that has happened to the ad of one unit.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid };

    Kind kind;
    std::string unitId;
    AdInfo info;   ///< Of every kind but `LoadFailed`.
    AdError error; ///< Of the two failures.
};

/// Advertising mediation. It is called on the main thread, and calls back on a thread of its own.
class AdService : public VendorService {
public:
    /// `onEvent` hears the ads of all formats, once `onInitialised` has run. A later call replaces both.
    virtual void Initialise(std::function<void()> onInitialised, std::function<void(const AdEvent&)> onEvent) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// A text that the service's console sets, for trying variants on different players.
    virtual std::optional<std::string> RemoteVariable(const std::string& key) = 0;
};

} // namespace vorpel
