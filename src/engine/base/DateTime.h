#pragma once

#include <chrono>
#include <compare>
#include <string>

namespace vorpel {

/// A local date and time, to the second, in the years 1 to 9999. It keeps the moment rather than the reading of the
/// clock, so the two passes through the hour that repeats in autumn stay apart.
class DateTime {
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

    DateTime() = default;
    /// Both throw for a date that is out of range.
    explicit DateTime(std::chrono::sys_seconds moment);
    explicit DateTime(const Fields& local);

    static DateTime Now();

    std::chrono::sys_seconds Moment() const { return moment; }

    /// In the device's time zone, with the offset that it has at this date.
    Fields Local() const;

    DateTime AddSeconds(int seconds) const { return DateTime(moment + std::chrono::seconds(seconds)); }

    /// As "2024-07-01 18:30:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::sys_seconds moment;
};

} // namespace vorpel
