#pragma once

#include <vector>

#include "base/calendar.h"

namespace pelmora {

/// What a spawner puts out when its zone loads.
struct RespawnPlan {
    int SpawnFreeNow = 0;                   ///< Places with no respawn pending; these use no charge.
    int SpawnPaidNow = 0;                   ///< Pending respawns whose time has come.
    std::vector<UnixSeconds> StillPending;  ///< Earliest first.

    /// `pendingUnix` holds the moment at which each eaten monster is due back. Only the `maxAlive` earliest
    /// count.
    static RespawnPlan OnLoad(int maxAlive, std::vector<UnixSeconds> pendingUnix, UnixSeconds nowUnix);

    bool operator==(const RespawnPlan&) const = default;
};

}  // namespace pelmora
