#pragma once

#include <cstdint>
#include <string>

#include "base/calendar.h"
#include "core/balance/ranks.h"
#include "core/respawn/spawner_charges.h"

namespace pelmora {

/// Counts each spawner's respawns against its allowance for the UTC day.
class DailyCharges {
public:
    /// Works in place on the save record's own map, which must outlive this and must not move.
    explicit DailyCharges(ChargesBySpawner& state) : _state(state) {}

    static int Budget(SpawnRank rank, int maxAlive);
    /// Whole UTC days since 1970-01-01.
    static std::int64_t Day(UnixSeconds utcNow) { return DayNumber(utcNow); }
    /// The next UTC midnight, when every count starts again.
    static UnixSeconds NextReset(UnixSeconds utcNow);

    int UsedToday(const std::string& key, UnixSeconds utcNow) const;
    int Remaining(const std::string& key, int max, UnixSeconds utcNow) const;

    /// False, with nothing changed, when no charge remains.
    bool TryConsume(const std::string& key, int max, UnixSeconds utcNow);
    /// Gives the spawner back all of today's charges.
    void Refill(const std::string& key);

private:
    ChargesBySpawner& _state;
};

}  // namespace pelmora
