/*
 * Writes events to the log at once, but unhandled exceptions only in `Poll`. The sink's callback
 * puts them into `crashes` under the mutex, and the poll takes them out again. Turning collection
 * off removes the sink, while crashes already gathered still reach the log.
 */
#include "engine/vendors/offline/OfflineAnalytics.h"

#include <utility>

namespace vorpel {

void OfflineAnalytics::SetCrashCollectionEnabled(bool enabled) {
    Log::Info("[offline analytics] crash collection {}", enabled ? "on" : "off");
    if (!enabled) return sink.reset();
    sink.emplace([this](const std::string& message, const std::string& stackTrace) {
        const std::scoped_lock lock(mutex);
        crashes.push_back(stackTrace.empty() ? message : message + " from " + stackTrace);
    });
}

void OfflineAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::string list;
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { list += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    Log::Info("[offline analytics] event {}:{}", name, list);
}

void OfflineAnalytics::Poll() {
    std::unique_lock lock(mutex);
    const std::vector<std::string> collected = std::exchange(crashes, {});
    // Released before logging, so that a crash noted meanwhile need not wait for the log.
    lock.unlock();
    for (const std::string& crash : collected) Log::Info("[offline analytics] crash: {}", crash);
}

} // namespace vorpel
