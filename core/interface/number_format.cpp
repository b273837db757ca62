/*
 * Turns amounts and durations into short text. Amounts pick a unit and are cut to three digits,
 * while durations are rounded up to whole seconds or minutes.
 */
#include "core/interface/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/calendar.h"
#include "base/number_text.h"
#include "base/numeric.h"

namespace pelmora::NumberFormat {

namespace {

struct Unit {
    double threshold;
    const char* suffix;
};

// Largest first, because `Short` stops at the first threshold reached.
constexpr Unit Units[] = {{1e9, "Md"}, {1e6, "M"}, {1e3, "K"}};
constexpr int MaxDecimals = 2;
constexpr std::int64_t MinutesPerHour = SecondsPerHour / SecondsPerMinute;

/// Keeps 1.15, held in binary as 1.1499999..., from being cut to 1.14.
constexpr double CutMargin = 1e-9;

}  // namespace

std::string Short(double value) {
    for (const auto& [threshold, suffix] : Units) {
        if (std::abs(value) >= threshold) return ThreeDigits(value / threshold) + suffix;
    }
    return value >= 100 ? FrenchGroupedText(std::llround(value)) : FrenchText(value, 0, MaxDecimals);
}

std::string ThreeDigits(double x) {
    // The scale sets the decimals kept: 12.34 becomes 123 tenths, then 12.3.
    const double scale = x >= 100 ? 1 : x >= 10 ? 10 : 100;
    return FrenchText(std::floor(scale * x + CutMargin) / scale, 0, MaxDecimals);
}

std::string Countdown(double seconds) {
    // Rounding comes before the choice of format, so 3599.2 seconds reads "1 h 00" and not
    // "60:00".
    const auto whole = std::max<std::int64_t>(0, CeilToInt<std::int64_t>(seconds));
    if (whole < SecondsPerHour)
        return fmt::format("{}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute);

    // Adding 59 before dividing rounds up: 3601 seconds make 61 minutes, "1 h 01".
    const std::int64_t minutes = SaturatingAdd(whole, SecondsPerMinute - 1) / SecondsPerMinute;
    return fmt::format("{} h {:02}", minutes / MinutesPerHour, minutes % MinutesPerHour);
}

}  // namespace pelmora::NumberFormat
