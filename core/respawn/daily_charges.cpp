/*
 * Keeps a day and a count for each key in the caller's map. An entry stamped with another day
 * reads as zero used, so counts lapse at UTC midnight with nothing to reset.
 */
#include "core/respawn/daily_charges.h"

#include <algorithm>

#include "base/numeric.h"
#include "core/respawn/respawn_rules.h"

namespace pelmora {

int DailyCharges::Budget(SpawnRank rank, int maxAlive) {
    return RespawnRules::For(rank).DailyCharges(maxAlive);
}

UnixSeconds DailyCharges::NextReset(UnixSeconds utcNow) {
    return SaturatingMultiply(Day(utcNow) + 1, SecondsPerDay);
}

int DailyCharges::UsedToday(const std::string& key, UnixSeconds utcNow) const {
    const auto found = _state.find(key);
    return found != _state.end() && found->second.Day == Day(utcNow) ? found->second.Used : 0;
}

int DailyCharges::Remaining(const std::string& key, int max, UnixSeconds utcNow) const {
    // The limit may be below what was used: 3 allowed and 5 used gives 0, not -2.
    return std::max(0, SaturatingSubtract(max, UsedToday(key, utcNow)));
}

bool DailyCharges::TryConsume(const std::string& key, int max, UnixSeconds utcNow) {
    const int used = UsedToday(key, utcNow);
    if (used >= max) return false;
    // Replaces the whole entry, so an older day's count gives way to 1 under today's stamp.
    _state[key] = {.Day = Day(utcNow), .Used = used + 1};
    return true;
}

void DailyCharges::Refill(const std::string& key) {
    // A key without an entry counts as unused.
    _state.erase(key);
}

}  // namespace pelmora
