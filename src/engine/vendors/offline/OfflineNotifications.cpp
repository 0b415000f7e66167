/*
 * Acts out a notification schedule by comparing fire times with the system clock in each `Poll`.
 * `Send` files a copy in `scheduled`; a due entry is logged, its id goes to `displayed`, and it
 * leaves the schedule unless it repeats. Both collections last only as long as the object.
 */
#include "engine/vendors/offline/OfflineNotifications.h"

#include "engine/base/Log.h"

namespace vorpel {

void OfflineNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("[offline notifications] channel {} ({}), importance {}", channel.id, channel.description,
              static_cast<int>(channel.importance));
}

int OfflineNotifications::Send(const Notification& notification, const std::string& channelId) {
    const auto& repeat = notification.repeatInterval;
    Log::Info("[offline notifications] schedule on {} at {}{}: {}: {}", channelId,
              notification.fireTime.time_since_epoch().count(),
              repeat ? fmt::format(" and every {} s", repeat->count()) : "", notification.title, notification.text);
    // Ids start at 1 and are not used again after a cancel.
    scheduled.emplace(++lastId, notification);
    return lastId;
}

NotificationStatus OfflineNotifications::Status(int id) {
    // Looked up first, since a repeating notification can be in both: it counts as delivered once
    // shown, and as scheduled again after `CancelDisplayed`.
    if (displayed.contains(id)) return NotificationStatus::Delivered;
    return scheduled.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void OfflineNotifications::CancelDisplayed() {
    Log::Info("[offline notifications] cancel displayed");
    displayed.clear();
}

void OfflineNotifications::CancelScheduled() {
    Log::Info("[offline notifications] cancel scheduled");
    scheduled.clear();
}

void OfflineNotifications::CancelAll() {
    Log::Info("[offline notifications] cancel all");
    displayed.clear();
    scheduled.clear();
}

void OfflineNotifications::Poll() {
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        auto& [id, notification] = *entry;
        const bool due = notification.fireTime <= floor<std::chrono::seconds>(std::chrono::system_clock::now());
        if (due) {
            Log::Info("[offline notifications] show {}: {}", notification.title, notification.text);
            displayed.insert(id);
            // Moves on by one interval per poll. Due at 100 s, repeated every 60 s and first
            // polled at 230 s, it is shown now and in the next two polls, for 160 and 220, then
            // waits for 280.
            if (notification.repeatInterval) notification.fireTime += *notification.repeatInterval;
        }
        // `erase` gives the next entry; the references taken above are dead after it.
        entry = due && !notification.repeatInterval ? scheduled.erase(entry) : std::next(entry);
    }
}

} // namespace vorpel
