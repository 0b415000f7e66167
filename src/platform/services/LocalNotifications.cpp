#include "platform/services/LocalNotifications.h"

#include <algorithm>

#include "engine/vendors/NotificationService.h"
#include "engine/vendors/Vendors.h"

namespace vorpel {
namespace {

using V2 = TovrikSDK_LocalNotificationV2;

NotificationService& Notifier() {
    return Vendors::Get<NotificationService>();
}

const char* StatusName(NotificationStatus status) {
    constexpr const char* names[] = {"Unavailable", "Unknown", "Scheduled", "Delivered"};
    return names[static_cast<int>(status)];
}

} // namespace

void TovrikSDK_LocalNotificationV2::Describe(Class<V2, Behaviour>& c) {
    DescribeSingleton(c);
    c.Field<&V2::channelID>("channelID");
    c.Method<&V2::RegisterNotificationChannel>("RegisterNotificationChannel");
    c.Method<&V2::NotificationMessage>("NotificationMessage");
    c.Method<&V2::RealNotificationMessage>("RealNotificationMessage");
    c.Method<&V2::CleanNotification>("CleanNotification");
    c.Method<&V2::GetTime>("GetTime");
    c.Method<&V2::ConvertDateTimeInt>("ConvertDateTimeInt");
    c.Method<&V2::CheckNotificationAuthorization>("CheckNotificationAuthorization");
}
VORPEL_REGISTER(TovrikSDK_LocalNotificationV2);

void TovrikSDK_LocalNotificationV2::RegisterNotificationChannel() {
    channelID = Application::Identifier();
    std::ranges::replace(*channelID, '.', '_');
    Notifier().RegisterChannel({.id = *channelID,
                                .name = *channelID,
                                .description = "Generic notifications",
                                .importance = NotificationImportance::High});
}

void TovrikSDK_LocalNotificationV2::NotificationMessage(const std::string& identifier, const std::string& message,
                                                        int timestamp, bool isRepeatDay) {
    RealNotificationMessage(identifier, message, *GetTime(timestamp), isRepeatDay);
}

void TovrikSDK_LocalNotificationV2::RealNotificationMessage(const std::string& identifier, const std::string& content,
                                                            const DateTime& date, bool repeat) {
    Log::Info("RealNotificationMessage {} {}", identifier, content);
    if (date.Instant() < DateTime::Now().Instant()) return;
    Notification notification{.title = Application::Name(), .text = content, .fireTime = date.Instant()};
    if (repeat) notification.repeatInterval = std::chrono::days(1);
    const int id = Notifier().Send(notification, *channelID);
    Log::Info("{}", StatusName(Notifier().Status(id)));
}

void TovrikSDK_LocalNotificationV2::CleanNotification() {
    Notifier().CancelDisplayed();
    Notifier().CancelAll();
    Notifier().CancelScheduled();
}

std::shared_ptr<DateTime> TovrikSDK_LocalNotificationV2::GetTime(int timeStamp) {
    return std::make_shared<DateTime>(std::chrono::sys_seconds(std::chrono::seconds(timeStamp)));
}

int TovrikSDK_LocalNotificationV2::ConvertDateTimeInt(const DateTime& time) {
    return static_cast<int>(time.UnixTime());
}

Sequence TovrikSDK_LocalNotificationV2::CheckNotificationAuthorization(Callback<void(bool)>) {
    co_await NextFrame{};
}

void TovrikSDK_LocalNotification::Describe(Class<TovrikSDK_LocalNotification, Behaviour>& c) {
    DescribeSingleton(c);
    c.StaticMethod("CleanNotification", [] {});
    c.StaticMethod("NotificationMessage",
                   [](const std::string& /*message*/, int /*timestamp*/, bool /*isRepeatDay*/) {});
    c.StaticMethod("NotificationMessage", [](const std::string&, const DateTime& /*newDate*/, bool) {});
    c.Method<&V2::GetTime>("GetTime");
    c.Method<&V2::ConvertDateTimeInt>("ConvertDateTimeInt");
}
VORPEL_REGISTER(TovrikSDK_LocalNotification);

} // namespace vorpel
