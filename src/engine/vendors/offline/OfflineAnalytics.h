#pragma once

#include <mutex>
#include <optional>

#include "engine/base/ExceptionSink.h"
#include "engine/vendors/AnalyticsService.h"

namespace vorpel {

/// Logs the events, and the unhandled exceptions, that it would send.
class OfflineAnalytics final : public AnalyticsService {
public:
    void SetCrashCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void Poll() override;

private:
    std::mutex mutex;
    std::vector<std::string> crashes; ///< Kept for the next poll, since a sink cannot write to the log.
    std::optional<ExceptionSink> sink;
};

} // namespace vorpel
