#pragma once

#include <chrono>
#include <string>

#include "engine/object/Object.h"

namespace vorpel {

/// A local date and time, to the second, in the years 1 to 9999. It keeps the instant rather than the reading of the
/// clock, so the two passes through the hour that repeats in autumn stay apart.
class DateTime final : public Record {
public:
    /// What calendar and clock read.
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static void Describe(Class<DateTime, Record>& c);

    /// Both throw for a date that is out of range.
    explicit DateTime(std::chrono::sys_seconds instant);
    explicit DateTime(const Fields& local);

    static DateTime Now();

    std::chrono::sys_seconds Instant() const { return instant; }
    std::int64_t UnixTime() const { return instant.time_since_epoch().count(); }
    bool HasPassed() const;

    /// In the device's time zone, with the offset that it has at this date.
    Fields Local() const;

    /// As "2024-07-01 18:30:00".
    std::string ToString() const;

private:
    std::chrono::sys_seconds instant;
};

} // namespace vorpel
