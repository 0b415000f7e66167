/*
 * Sets out what an analytics service must offer: logging named events with typed parameters, and a
 * switch for collecting crashes. Callers build a list of `AnalyticsParameter` and pass it to
 * `LogEvent`, taking standard names from `Names`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/vendors/VendorService.h"

namespace vorpel {

struct AnalyticsParameter {
    std::string name;
    // Holds exactly one of the three kinds, and a double of 0 when nothing is given.
    std::variant<double, std::string, std::int64_t> value;

    // The kind counts as well as the value: a double 1 and an integer 1 are not equal.
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Analytics events, and the collection of exceptions that nobody handled. Main thread only.
class AnalyticsService : public VendorService {
public:
    /// The names of the standard events and of their parameters.
    struct Names {
        static constexpr const char* purchase = "purchase";
        static constexpr const char* adImpression = "ad_impression";

        static constexpr const char* transactionId = "transaction_id";
        static constexpr const char* affiliation = "affiliation";
        static constexpr const char* currency = "currency";
        static constexpr const char* value = "value";
        static constexpr const char* quantity = "quantity";
        static constexpr const char* adPlatform = "ad_platform";
        static constexpr const char* adSource = "ad_source";
        static constexpr const char* adFormat = "ad_format";
        static constexpr const char* adUnitName = "ad_unit_name";
    };

    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    // The vector keeps the order of the parameters and does not itself prevent the same name from
    // coming twice.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace vorpel
