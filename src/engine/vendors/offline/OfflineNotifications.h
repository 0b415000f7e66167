#pragma once

#include <map>
#include <set>

#include "engine/vendors/NotificationService.h"

namespace vorpel {

/// Keeps the schedule while the game runs, and shows a notification by logging it.
class OfflineNotifications final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) override;

    void CancelDisplayed() override;
    void CancelScheduled() override;
    void CancelAll() override;
    void Poll() override;

private:
    std::map<int, Notification> scheduled;
    std::set<int> displayed;
    int lastId = 0;
};

} // namespace vorpel
