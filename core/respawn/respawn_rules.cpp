/*
 * Works out a spawner's daily allowance from its rule.
 */
#include "core/respawn/respawn_rules.h"

#include <algorithm>

#include "base/numeric.h"

namespace pelmora {

int RespawnRule::DailyCharges(int maxAlive) const {
    // `Normal` with 5 monsters gives 5 * 6 = 30; `Elite` gives 10 whatever `maxAlive` is.
    return MaxPerDay > 0 ? MaxPerDay : SaturatingMultiply(std::max(1, maxAlive), WavesPerDay);
}

}  // namespace pelmora
