#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "platform/services/TovrikSDK_AppLovinMax_VideoNative.h"

namespace vorpel {

/// All that the advertising wrapper shares with the service's thread: the table of units, and the handling of their
/// events. Any thread may call. Callbacks are only ever posted to the main thread.
class AdUnits : public std::enable_shared_from_this<AdUnits> {
public:
    using Unit = TovrikSDK_AppLovinMax_VideoNative;

    /// False when the table holds that id already.
    bool Add(const Unit::Handle& handle);
    void Remove(const std::string& id);
    void Remove(const Unit& handle);
    void Clear();

    /// Posts `finish` as soon as the service is initialised.
    void WhenInitialised(const Callback<void()>& finish);

    void OnInitialised();
    void OnEvent(const AdEvent& event);

    /// From here on the service is not heard.
    void Close();

    std::atomic<bool> adSDKInitComplete = false;

private:
    // The lock is held for these.
    Unit::Handle LookUp(const std::string& id) const;
    void OnLoaded(const AdEvent& event);
    void OnLoadFailed(const AdEvent& event);
    void PlayEvent(const std::string& id, const std::string& text);

    std::mutex mutex;
    std::map<std::string, Unit::Handle> videoMap;
    std::vector<Callback<void()>> waiting;
    bool isInitialised = false; ///< What the service has said, whatever a script has written to `adSDKInitComplete`.
    bool isClosed = false;
};

} // namespace vorpel
