/*
 * Turns the time since the last count into whole kills, within a daily cap. `Accrue` moves the
 * count's moment forward, opens a new day if need be, then lets `Credit` apply the cap and keep
 * the fraction. `Assign` and `Recall` do not count the time before them, so call `Accrue` first if
 * it is to be paid.
 */
#include "core/assistant/assistant_post.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "core/balance/balance_curve.h"
#include "core/zones/zone_progress.h"

namespace pelmora {

AssistantPost::AssistantPost(std::optional<ZoneId> zone, UnixSeconds sinceUnix,
                             std::optional<std::string> day, int killsToday)
    : Zone(zone), SinceUnix(sinceUnix), Day(std::move(day)), KillsToday(std::max(0, killsToday)) {}

bool AssistantPost::CanPost(const ZoneProgress* zones, ZoneId zone) {
    return zones && zones->IsBossDefeated(zone);
}

double AssistantPost::NormalHealth(int tier) {
    return BalanceCurve::HealthMultiplier(tier) * BaseNormalHealth;
}

double AssistantPost::KillSeconds(double damagePerSecond, int tier) {
    if (damagePerSecond <= 0) return std::numeric_limits<double>::infinity();
    // At a health of 37.5, 10 damage a second gives 3.75 + 4 = 7.75 seconds, which is raised to
    // 20.
    return std::max(NormalHealth(tier) / damagePerSecond + WalkSeconds, MinKillSeconds);
}

int AssistantPost::ElitesAmong(int kills, bool elitePass) {
    return elitePass ? kills / NormalsPerElite : 0;
}

void AssistantPost::Assign(ZoneId zone, UnixSeconds nowUnix) {
    Zone = zone;
    SinceUnix = nowUnix;
    _carriedKill = 0;
    Changed.Raise();
}

void AssistantPost::Recall() {
    if (!Zone) return;
    Zone.reset();
    _carriedKill = 0;
    Changed.Raise();
}

int AssistantPost::Accrue(UnixSeconds nowUnix, double killSeconds) {
    if (!Zone) return 0;
    const std::int64_t elapsed = std::min(MaxAwaySeconds, SaturatingSubtract(nowUnix, SinceUnix));
    SinceUnix = nowUnix;  // also when the clock went back, so that hunting goes on from there
    if (elapsed <= 0) return 0;

    // Before the credit, so that the whole span counts towards the day on which it ends.
    BeginDayIfLater(nowUnix);
    if (killSeconds <= 0 || !std::isfinite(killSeconds)) return 0;

    const int kills = Credit(static_cast<double>(elapsed) / killSeconds + _carriedKill);
    if (kills > 0) Changed.Raise();
    return kills;
}

void AssistantPost::BeginDayIfLater(UnixSeconds nowUnix) {
    std::string today = Date::Of(nowUnix).IsoText();
    // ISO dates sort as text in order of time, so a clock set back to an earlier day does not
    // renew the cap.
    if (Day && today <= *Day) return;
    Day = std::move(today);
    KillsToday = 0;
}

int AssistantPost::Credit(double earnedKills) {
    // `KillsToday` can be written from outside, even above the cap; that leaves 0, not a negative
    // allowance.
    const int allowed = std::max(0, SaturatingSubtract(DailyKills, KillsToday));
    const int kills = std::min(FloorToInt(earnedKills), allowed);
    KillsToday += kills;
    // 100 seconds at 30 a kill earn 3.33: 3 are credited and 0.33 carried. With 148 already made
    // today, 5.4 earned give 2, and the rest is dropped.
    _carriedKill = kills < allowed ? earnedKills - kills : 0;
    return kills;
}

}  // namespace pelmora
