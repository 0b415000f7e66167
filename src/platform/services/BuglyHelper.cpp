#include "platform/services/BuglyHelper.h"

#include "content/AppConfig.h"
#include "engine/assets/Resources.h"
#include "engine/vendors/CrashReportService.h"
#include "engine/vendors/Vendors.h"
#include "platform/bridge/NativeExtension.h"
#include "platform/services/AutoInitAssets.h"

namespace vorpel {
namespace {

Static<CrashReportService::Extras> extras;

/// The build's application ids are those of its auto-init asset, and empty without one.
template <std::string TovrikSDK_BuglyAutoInit::* id>
std::string ConfiguredId() {
    const auto assets = Resources::LoadAll<TovrikSDK_BuglyAutoInit>(TovrikSDKAutoInit::folder);
    return assets.empty() ? "" : *assets.front().*id;
}

} // namespace

void BuglyHelper::Describe(Class<BuglyHelper>& c) {
    c.Doc("Starts the crash-report service at start-up, and keeps the extra fields that go with every report.");
    c.Property<ConfiguredId<&TovrikSDK_BuglyAutoInit::androidID>>("BuglyAppIDForAndroid")
        .Doc("The service's application id for Android, from the build's auto-init asset; empty without one.");
    c.Property<ConfiguredId<&TovrikSDK_BuglyAutoInit::iOSID>>("BuglyAppIDForiOS")
        .Doc("The service's application id for iOS, from the build's auto-init asset; empty without one.");
    c.Method<&BuglyHelper::SetExtra>("SetExtra")
        .Doc("key, value",
             "Sets the extra field `key` to `value` for every later report; starting the service empties them.");
}
VORPEL_REGISTER(BuglyHelper);

void BuglyHelper::Init(const std::string& id) {
    CrashReportService& service = Vendors::Get<CrashReportService>();
    service.SetDebugMode(false);
    const std::string channel = AppConfig::GetChannel().value_or("");
    service.SetDefaults(
        {.channel = channel, .version = (*AppConfig::instance)->version, .user = NativeExtension::DeviceId()});
    service.Start(id);
    service.SetExtrasProvider([] { return *extras; });
    service.LogInfo("Init the bugly sdk");
    extras->clear();
    service.SetChannel(channel);
}

void BuglyHelper::SetExtra(const std::string& key, const std::string& value) {
    (*extras)[key] = value;
}

} // namespace vorpel
