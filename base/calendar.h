#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

/// A moment, in whole seconds since 1970-01-01 00:00 UTC. Saves hold these, so any value may turn up.
using UnixSeconds = std::int64_t;

inline constexpr std::int64_t SecondsPerMinute = 60;
inline constexpr std::int64_t SecondsPerHour = 60 * SecondsPerMinute;
inline constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

/// A day of the UTC calendar. `month` and `day` count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// A moment outside the years 1 to 9999 gives the nearest day inside them.
    static Date Of(UnixSeconds moment);

    /// The moment at which the day begins, plus the given time of day.
    UnixSeconds At(int hour = 0, int minute = 0, int second = 0) const;

    std::string MonthText() const;    ///< "yyyyMM"
    std::string CompactText() const;  ///< "yyyyMMdd"
    std::string IsoText() const;      ///< "yyyy-MM-dd"

    bool operator==(const Date&) const = default;
};

/// Whole UTC days since 1970-01-01.
std::int64_t DayNumber(UnixSeconds moment);

}  // namespace pelmora
