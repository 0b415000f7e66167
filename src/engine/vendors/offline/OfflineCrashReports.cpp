/*
 * Gathers named fields and merges them into every report, which goes to the log as JSON.
 * `SetDefaults` and `Set` write into the same `fields`, so the latest value for a name wins.
 * `Start` logs what has been gathered by then, but reports do not depend on it.
 */
#include "engine/vendors/offline/OfflineCrashReports.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace vorpel {
namespace {

Json ToJson(const CrashReportService::Extras& fields) {
    return Json::Object(fields.begin(), fields.end());
}

} // namespace

void OfflineCrashReports::SetDebugMode(bool enabled) {
    Log::Info("[offline crash reports] debug mode {}", enabled ? "on" : "off");
}

void OfflineCrashReports::SetDefaults(const CrashReportDefaults& defaults) {
    fields["channel"] = defaults.channel;
    fields["version"] = defaults.version;
    fields["user"] = defaults.user;
}

void OfflineCrashReports::Start(const std::string& appId) {
    Log::Info("[offline crash reports] start {} {}", appId, ToJson(fields).Write());
}

void OfflineCrashReports::LogInfo(const std::string& message) {
    Log::Info("[offline crash reports] {}", message);
}

void OfflineCrashReports::ReportException(const std::string& name, const std::string& message,
                                          const std::string& stackTrace) {
    Json report = ToJson(fields);
    // The provider is asked at each report, so the extras are those of that moment. They sit under
    // a key of their own, where their names cannot replace a field.
    report.Set("extras", ToJson(extras ? extras() : Extras{}));
    report.Set("stack", stackTrace);
    Log::Info("[offline crash reports] {}: {} {}", name, message, report.Write());
}

void OfflineCrashReports::Set(const std::string& field, const std::string& value) {
    Log::Info("[offline crash reports] {} = {}", field, value);
    fields[field] = value;
}

} // namespace vorpel
