/*
 * Declares a crash reporter whose channel, user, device and scene setters end in one map, kept
 * from call to call and copied into each report. Setting a name again replaces its value. The test
 * crashes call `ReportException` with an empty stack, so extras and fields are added to them too.
 */
#pragma once

#include "engine/vendors/CrashReportService.h"

namespace vorpel {

/// Puts each report together and logs it. A test crash is reported like any other, and the game goes on.
class OfflineCrashReports final : public CrashReportService {
public:
    void SetDebugMode(bool enabled) override;
    void SetDefaults(const CrashReportDefaults& defaults) override;
    void Start(const std::string& appId) override;

    void SetExtrasProvider(std::function<Extras()> provider) override { extras = std::move(provider); }
    void SetChannel(const std::string& channel) override { Set("channel", channel); }
    void SetUserId(const std::string& id) override { Set("user", id); }
    void SetDeviceModel(const std::string& model) override { Set("model", model); }
    void SetDeviceId(const std::string& id) override { Set("device", id); }
    void SetScene(int scene) override { Set("scene", std::to_string(scene)); }
    // The prefix keeps scene data apart from the fixed names: the key `device` becomes
    // `scene.device` and leaves the device id alone.
    void AddSceneData(const std::string& key, const std::string& value) override { Set("scene." + key, value); }

    void LogInfo(const std::string& message) override;
    void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace) override;

    void TestJavaCrash() override { ReportException("TestJavaCrash", "a crash of the Java layer", ""); }
    void TestNativeCrash() override { ReportException("TestNativeCrash", "a crash of the native layer", ""); }

private:
    void Set(const std::string& field, const std::string& value);

    Extras fields;
    // May be unset; a report then carries an empty set of extras.
    std::function<Extras()> extras;
};

} // namespace vorpel
