#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/balance/ranks.h"
#include "core/stats/stat_block.h"
#include "core/zones/zone_id.h"

namespace pelmora {

/// A monster as it stands. Its health is above 0; a damage of 0 or less marks one that does not fight.
struct MonsterSample {
    SpawnRank Rank = SpawnRank::Normal;
    double Health = 0;
    double Damage = 0;
    int GainTier = 0;  ///< Its balance stamp.
};

/// What a monster should become.
struct MonsterBalance {
    double Health = 0;
    double Damage = 0;
    std::optional<StatBlock> GainFactors;

    /// What to multiply the monster's gain of that stat by.
    double GainFactor(StatType stat) const { return GainFactors ? (*GainFactors)[stat] : 1; }
};

/// A designer's tool, which the game never calls: fits the monsters of a zone to the balance curves.
namespace BalancePlanner {

/// One result per sample, in order. Within a rank the weakest lands on the low bound of the zone's range and
/// the strongest on the high bound. The first tier is the reference, and keeps its health and damage.
std::vector<MonsterBalance> Plan(ZoneId zone, std::span<const MonsterSample> monsters);

/// Carries a value's place within its group over to a range, on a logarithmic scale. A group with no spread
/// gives the geometric mean of the range.
double LogRescale(double value, std::span<const double> group, double dstMin, double dstMax);

}  // namespace BalancePlanner

}  // namespace pelmora
