/*
 * Registers a new offline object under each service interface, not under its own class, so that
 * code asking `Vendors::Get` for `AdService` need not know which implementation it gets.
 */
#include "engine/vendors/offline/OfflineServices.h"

#include "engine/vendors/offline/OfflineAds.h"
#include "engine/vendors/offline/OfflineAnalytics.h"
#include "engine/vendors/offline/OfflineAttribution.h"
#include "engine/vendors/offline/OfflineCrashReports.h"
#include "engine/vendors/offline/OfflineNotifications.h"
#include "engine/vendors/offline/OfflineSocial.h"

namespace vorpel {

void AddOfflineServices(Devices& devices) {
    devices.Set<AdService>(std::make_shared<OfflineAds>());
    devices.Set<AnalyticsService>(std::make_shared<OfflineAnalytics>());
    devices.Set<AttributionService>(std::make_shared<OfflineAttribution>());
    devices.Set<CrashReportService>(std::make_shared<OfflineCrashReports>());
    devices.Set<NotificationService>(std::make_shared<OfflineNotifications>());
    devices.Set<SocialService>(std::make_shared<OfflineSocial>());
}

} // namespace vorpel
