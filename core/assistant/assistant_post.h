#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "base/signal.h"
#include "core/zones/zone_id.h"

namespace pelmora {

class ZoneProgress;

/// The island where the chef's assistant hunts alone, even while the game is closed. Turns real time into
/// kills.
class AssistantPost {
public:
    static constexpr std::int64_t MaxAwaySeconds = 8 * SecondsPerHour;  ///< The most that one accrual counts.
    static constexpr int DailyKills = 150;
    static constexpr double MinKillSeconds = 20;
    static constexpr double WalkSeconds = 4;  ///< From one monster to the next.
    static constexpr int NormalsPerElite = 10;
    static constexpr double BaseNormalHealth = 37.5;

    AssistantPost(std::optional<ZoneId> zone, UnixSeconds sinceUnix, std::optional<std::string> day,
                  int killsToday);

    /// Only where the boss is defeated. `zones` may be null.
    static bool CanPost(const ZoneProgress* zones, ZoneId zone);
    static double NormalHealth(int tier);
    /// Infinite for an assistant that deals no damage.
    static double KillSeconds(double damagePerSecond, int tier);
    static int ElitesAmong(int kills, bool elitePass);

    void Assign(ZoneId zone, UnixSeconds nowUnix);
    void Recall();

    /// Uses up the time since the last count and returns the whole kills that it pays for. What is left of a
    /// kill counts next time, unless the day's cap is met. An infinite `killSeconds` lets time pass unpaid.
    int Accrue(UnixSeconds nowUnix, double killSeconds);

    std::optional<ZoneId> Zone;      ///< Nothing while the assistant is not posted.
    UnixSeconds SinceUnix;           ///< Hunting has been counted up to this moment.
    std::optional<std::string> Day;  ///< The UTC day of `KillsToday`, as "yyyy-MM-dd".
    int KillsToday;

    /// Raised when the assistant is assigned, recalled or credited with kills; not by writing the fields.
    Signal<> Changed;

private:
    void BeginDayIfLater(UnixSeconds nowUnix);
    int Credit(double earnedKills);

    double _carriedKill = 0;  ///< Below 1, and not saved.
};

}  // namespace pelmora
