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
    c.Doc("Local notifications for scripts, all on one channel and titled with the game's name.");
    DescribeSingleton(c);
    c.Field<&V2::channelID>("channelID")
        .Doc("The channel that notifications go to: \"default\" until `RegisterNotificationChannel`.");
    c.Method<&V2::RegisterNotificationChannel>("RegisterNotificationChannel")
        .Doc("Makes a channel named after the application's identifier, dots as underscores, the one in use.");
    c.Method<&V2::NotificationMessage>("NotificationMessage")
        .Doc("identifier, message, timestamp, isRepeatDay",
             "Schedules `message` at the Unix time `timestamp`, daily with `isRepeatDay`; a past time, nothing.");
    c.Method<&V2::RealNotificationMessage>("RealNotificationMessage")
        .Doc("identifier, content, date, repeat",
             "Schedules `content` at `date`, daily with `repeat`; a past date, nothing. `identifier` is only logged.");
    c.Method<&V2::CleanNotification>("CleanNotification")
        .Doc("Removes the notifications shown, and cancels every scheduled one.");
    c.Method<&V2::GetTime>("GetTime").Doc("timeStamp", "The `DateTime` of the Unix time `timeStamp`, in seconds.");
    c.Method<&V2::ConvertDateTimeInt>("ConvertDateTimeInt").Doc("time", "The Unix time of `time`, in whole seconds.");
    c.Method<&V2::CheckNotificationAuthorization>("CheckNotificationAuthorization")
        .Doc("callback",
             "A wait of one frame: this platform has nothing to ask the player, and `callback` is never called.");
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
    c.Doc(
        "The older notification wrapper, which scripts still call: it converts times, and neither schedules nor "
        "cancels.");
    DescribeSingleton(c);
    c.StaticMethod("CleanNotification", [] {
     }).Doc("Does nothing; `TovrikSDK_LocalNotificationV2.CleanNotification` cancels.");
    c.StaticMethod("NotificationMessage",
                   [](const std::string& /*message*/, int /*timestamp*/, bool /*isRepeatDay*/) {})
        .Doc("message, timestamp, isRepeatDay",
             "Does nothing; `TovrikSDK_LocalNotificationV2.NotificationMessage` schedules.");
    c.StaticMethod("NotificationMessage", [](const std::string&, const DateTime& /*newDate*/, bool) {})
        .Doc("message, newDate, isRepeatDay",
             "Does nothing; `TovrikSDK_LocalNotificationV2.RealNotificationMessage` schedules.");
    c.Method<&V2::GetTime>("GetTime").Doc("timeStamp", "The `DateTime` of the Unix time `timeStamp`, in seconds.");
    c.Method<&V2::ConvertDateTimeInt>("ConvertDateTimeInt").Doc("time", "The Unix time of `time`, in whole seconds.");
}
VORPEL_REGISTER(TovrikSDK_LocalNotification);

} // namespace vorpel
