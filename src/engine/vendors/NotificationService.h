/*
 * Sets out what a service for local notifications must offer, and the data it works on. A channel
 * is registered under an id, `Send` names that id and gives back a number for the notification,
 * and `Status` takes that number.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/vendors/VendorService.h"

namespace vorpel {

// The numbers match Android's importance levels, so they must not be renumbered; 1 has no name
// here.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    LockScreenVisibility visibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    // A point in system time, in whole seconds and not in local time.
    std::chrono::sys_seconds fireTime;
    // Having no interval is distinct from having one of 0 seconds.
    std::optional<std::chrono::seconds> repeatInterval;
};

/// The device's local notifications. Main thread only.
class NotificationService : public VendorService {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Gives the notification's id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) = 0;

    virtual void CancelDisplayed() = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelAll() = 0;
};

} // namespace vorpel
