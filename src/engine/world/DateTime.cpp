/*
 * Converts between an instant in whole seconds and the device's local calendar. The instant is the
 * only state; year, month and the rest are worked out by `Local` at each call, so they follow a
 * change of time zone. Both constructors refuse what `IsOnCalendar` turns down, and script methods
 * return new dates instead of changing one.
 */
#include "engine/world/DateTime.h"

#include <algorithm>
#include <ctime>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

constexpr int firstYear = 1;
constexpr int lastYear = 9999;
// `std::tm` counts years from 1900, so 2024 is held as 124.
constexpr int yearZeroOfTm = 1900;

/// In seconds: more than lie between any two dates, and far from overflowing.
constexpr std::int64_t beyondRange = 1'000'000'000'000;

constexpr bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool IsOnCalendar(const DateTime::Fields& local) {
    // The ranges come first because the chrono types store month and day in a byte or so and could
    // not hold a wild number. `ok()` then knows the length of the month: 2024-02-29 passes,
    // 2023-02-29 does not.
    return InRange(local.year, firstYear, lastYear) && InRange(local.month, 1, 12) && InRange(local.day, 1, 31) &&
           (std::chrono::year(local.year) / local.month / local.day).ok() && InRange(local.hour, 0, 23) &&
           InRange(local.minute, 0, 59) && InRange(local.second, 0, 59);
}

std::string DateText(const DateTime::Fields& local) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                       local.minute, local.second);
}

} // namespace

void DateTime::Describe(Class<DateTime, Record>& c) {
    c.Doc("A moment to the second, read in the device's local time; dates compare with `==` and `<`.");
    c.Constructor([](int year, int month, int day, int hour, int minute, int second) {
         return std::make_shared<DateTime>(Fields{year, month, day, hour, minute, second});
     })
        .Defaults(0, 0, 0)
        .Doc("year, month, day, hour, minute, second",
             "That local time, `month` and `day` from 1, midnight if the time is left out; a date off the "
             "calendar or the years 1–9999 is an error.");
    c.Property("now", [] {
         return std::make_shared<DateTime>(Now());
     }).Doc("A new date of this moment, by the device's clock.");
    c.Property("year", [](const DateTime& date) {
         return date.Local().year;
     }).Doc("The year in local time, 1 to 9999.");
    c.Property("month", [](const DateTime& date) {
         return date.Local().month;
     }).Doc("The month in local time, 1 for January to 12.");
    c.Property("day", [](const DateTime& date) {
         return date.Local().day;
     }).Doc("The day of the month in local time, from 1.");
    c.Property("hour", [](const DateTime& date) { return date.Local().hour; }).Doc("The hour in local time, 0 to 23.");
    c.Property("minute", [](const DateTime& date) {
         return date.Local().minute;
     }).Doc("The minute in local time, 0 to 59.");
    c.Property("second", [](const DateTime& date) {
         return date.Local().second;
     }).Doc("The second in local time, 0 to 59.");
    c.Method("AddSeconds", [](const DateTime& date, std::int64_t count) {
         // The clamp keeps the sum from overflowing. A clamped count is some 31,700 years, so the
         // result always falls outside the calendar and the constructor throws.
         return std::make_shared<DateTime>(date.instant +
                                           std::chrono::seconds(std::clamp(count, -beyondRange, beyondRange)));
     }).Doc("count", "A new date `count` seconds later, or earlier for a negative count; this one is left as it is.");
    c.Method<&DateTime::ToString>("ToString").Doc("The local time as `YYYY-MM-DD hh:mm:ss`, as `tostring` gives it.");
    c.Method<&DateTime::ToString>("__tostring");
    // Compares instants, so two dates in the repeated autumn hour can show the same text and still
    // differ.
    c.Method("__eq", [](const DateTime& a, const DateTime& b) { return a.instant == b.instant; });
    c.Method("__lt", [](const DateTime& a, const DateTime& b) { return a.instant < b.instant; });
}
VORPEL_REGISTER_ENGINE(DateTime);

DateTime::DateTime(std::chrono::sys_seconds instant) : instant(instant) {
    if (!IsOnCalendar(Local())) throw Error("The date is not in the years {} to {}", firstYear, lastYear);
}

DateTime::DateTime(const Fields& local) {
    // Must come before `mktime`, which would quietly turn 30 February into a day in March.
    if (!IsOnCalendar(local)) throw Error("{} is not a date", DateText(local));
    // A `tm_isdst` of -1 leaves it to the library whether summer time applies at that date.
    std::tm parts{.tm_sec = local.second,
                  .tm_min = local.minute,
                  .tm_hour = local.hour,
                  .tm_mday = local.day,
                  .tm_mon = local.month - 1,
                  .tm_year = local.year - yearZeroOfTm,
                  .tm_isdst = -1};
    instant = std::chrono::sys_seconds(std::chrono::seconds(std::mktime(&parts)));
}

DateTime DateTime::Now() {
    // Rounds down to the second that has begun, before 1970 as well.
    return DateTime(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

bool DateTime::HasPassed() const {
    // The moment itself counts as passed, from the start of its second.
    return instant <= Now().instant;
}

DateTime::Fields DateTime::Local() const {
    const std::time_t time = UnixTime();
    std::tm parts{};
    tzset(); // The player may have travelled since the last call.
    // Year 0 lies below `firstYear`, so the constructor's check rejects an instant that cannot be
    // converted.
    if (!localtime_r(&time, &parts)) return {.year = 0};
    // Undoes the offsets of `std::tm`: year 124 and month 6 read as July 2024.
    return {parts.tm_year + yearZeroOfTm, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString() const {
    return DateText(Local());
}

} // namespace vorpel
