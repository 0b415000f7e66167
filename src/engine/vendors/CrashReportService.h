#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/vendors/VendorService.h"

namespace vorpel {

/// What every crash report says about the game, until it is told otherwise.
struct CrashReportDefaults {
    std::string channel;
    std::string version;
    std::string user;
    int startDelay = 0; ///< In milliseconds.
};

/// Crash reports. Main thread only.
class CrashReportService : public VendorService {
public:
    using Extras = std::map<std::string, std::string>;

    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetDefaults(const CrashReportDefaults& defaults) = 0;
    virtual void Start(const std::string& appId) = 0;

    /// `provider` is asked for the extra fields of each report.
    virtual void SetExtrasProvider(std::function<Extras()> provider) = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetDeviceModel(const std::string& model) = 0;
    virtual void SetDeviceId(const std::string& id) = 0;
    virtual void SetScene(int scene) = 0;
    virtual void AddSceneData(const std::string& key, const std::string& value) = 0;

    /// Writes to the service's own log, at information level.
    virtual void LogInfo(const std::string& message) = 0;
    virtual void ReportException(const std::string& name, const std::string& message,
                                 const std::string& stackTrace) = 0;

    virtual void TestJavaCrash() = 0;
    virtual void TestNativeCrash() = 0;
};

} // namespace vorpel
