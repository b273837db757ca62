/*
 * Divides a spawner's places into free, due and waiting by sorting the pending times and cutting
 * the list at `nowUnix`.
 */
#include "core/respawn/respawn_plan.h"

#include <algorithm>

namespace pelmora {

RespawnPlan RespawnPlan::OnLoad(int maxAlive, std::vector<UnixSeconds> pendingUnix, UnixSeconds nowUnix) {
    const auto places = static_cast<std::size_t>(std::max(0, maxAlive));
    std::ranges::sort(pendingUnix);
    pendingUnix.resize(std::min(places, pendingUnix.size()));
    // A time equal to `nowUnix` counts as due. With 4 places, times 30, 10 and 20, and now at 20,
    // one place is free, two are due and 30 stays pending.
    const auto firstToCome = std::ranges::upper_bound(pendingUnix, nowUnix);
    return {.SpawnFreeNow = static_cast<int>(places - pendingUnix.size()),
            .SpawnPaidNow = static_cast<int>(firstToCome - pendingUnix.begin()),
            .StillPending = {firstToCome, pendingUnix.end()}};
}

}  // namespace pelmora
