#pragma once

#include "core/balance/ranks.h"

namespace pelmora {

struct RespawnRule {
    double RespawnSeconds = 0;  ///< From a monster's death to its return.
    int WavesPerDay = 0;        ///< Full refills of the spawner; counts only when `MaxPerDay` is 0.
    int MaxPerDay = 0;

    /// The respawns allowed each UTC day to a spawner that keeps `maxAlive` monsters.
    int DailyCharges(int maxAlive) const;
};

namespace RespawnRules {

inline constexpr RespawnRule Normal{.RespawnSeconds = 240, .WavesPerDay = 6};
inline constexpr RespawnRule Elite{.RespawnSeconds = 900, .MaxPerDay = 10};
inline constexpr RespawnRule Boss{.RespawnSeconds = 3600, .MaxPerDay = 3};

constexpr RespawnRule For(SpawnRank rank) {
    return ByRank(rank, Normal, Elite, Boss);
}

}  // namespace RespawnRules

}  // namespace pelmora
