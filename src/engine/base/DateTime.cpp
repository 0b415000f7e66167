/*
 * Converts between moments and the local calendar with the C library's time functions. Only the
 * moment is stored, and the fields are worked out anew by each call of Local. Both constructors
 * that take a value use Exists to reject what is out of range.
 */
#include "engine/base/DateTime.h"

#include <ctime>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

using namespace std::chrono;

constexpr int firstYear = 1;
constexpr int lastYear = 9999;
constexpr int yearZeroOfTm = 1900;

constexpr bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool Exists(const DateTime::Fields& local) {
    return Within(local.year, firstYear, lastYear) && Within(local.month, 1, 12) && Within(local.day, 1, 31) &&
           (year(local.year) / local.month / local.day).ok() && Within(local.hour, 0, 23) &&
           Within(local.minute, 0, 59) && Within(local.second, 0, 59);
}

std::string Write(const DateTime::Fields& local) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                       local.minute, local.second);
}

} // namespace

DateTime::DateTime(sys_seconds moment) : moment(moment) {
    if (!Exists(Local())) throw Error("The date is not in the years {} to {}", firstYear, lastYear);
}

DateTime::DateTime(const Fields& local) {
    if (!Exists(local)) throw Error("{} is not a date", Write(local));
    // The C library counts months from 0 and years from 1900, so July 2024 is 6 and 124. The -1
    // leaves it to mktime to find out whether summer time applies.
    std::tm parts{.tm_sec = local.second,
                  .tm_min = local.minute,
                  .tm_hour = local.hour,
                  .tm_mday = local.day,
                  .tm_mon = local.month - 1,
                  .tm_year = local.year - yearZeroOfTm,
                  .tm_isdst = -1};
    moment = sys_seconds(seconds(std::mktime(&parts)));
}

DateTime DateTime::Now() {
    // Rounds down, so the result is never ahead of the clock.
    return DateTime(floor<seconds>(system_clock::now()));
}

DateTime::Fields DateTime::Local() const {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm parts{};
    tzset(); // The player may have travelled since the last call.
    // Year 0 fails Exists, so the constructor throws for a moment that can't be converted.
    if (!localtime_r(&time, &parts)) return {.year = 0};
    return {parts.tm_year + yearZeroOfTm, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString() const {
    return Write(Local());
}

} // namespace vorpel
