/*
 * Converts between Unix seconds and days of the UTC calendar through std::chrono, and writes days
 * as zero-padded text.
 */
#include "base/calendar.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "base/numeric.h"

namespace pelmora {

namespace chrono = std::chrono;

Date Date::Of(UnixSeconds moment) {
    // Far-off moments would not fit chrono's year type. Midnight of the last day is a close enough
    // limit, as the time of day is dropped.
    const UnixSeconds held = std::clamp(moment, Date{1, 1, 1}.At(), Date{9999, 12, 31}.At());
    const chrono::year_month_day date{chrono::sys_days{chrono::days{DayNumber(held)}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

UnixSeconds Date::At(int hour, int minute, int second) const {
    const chrono::sys_days days = chrono::year{year} / month / day;
    // Nothing is range-checked, so hour 24 gives the next midnight.
    return days.time_since_epoch().count() * SecondsPerDay + hour * SecondsPerHour +
           minute * SecondsPerMinute + second;
}

std::string Date::MonthText() const {
    return fmt::format("{:04}{:02}", year, month);
}

std::string Date::CompactText() const {
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string Date::IsoText() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::int64_t DayNumber(UnixSeconds moment) {
    // Floors, so -1, the last second of 1969, is in day -1, not day 0.
    return FloorDivide(moment, SecondsPerDay);
}

}  // namespace pelmora
