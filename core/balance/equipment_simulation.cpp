/*
 * Estimates the chef's damage by day from the target days alone, without playing any fights.
 * DaysIn splits the day into time per tier, and both estimates build on it: kills add up over the
 * tiers, while weapons compete for a single best.
 */
#include "core/balance/equipment_simulation.h"

#include <algorithm>

#include "base/numeric.h"
#include "core/balance/balance_curve.h"
#include "core/items/evolution_rules.h"
#include "core/items/piece_catalog.h"

namespace pelmora::EquipmentSimulation {

double DaysIn(int tier, double day) {
    using namespace BalanceCurve;
    const double start = TargetDays[TierIndex(tier)];
    // The last tier has no end. On day 5, tier 2 runs from 1.83 to 4.0 and yields 2.17 days.
    const double end = tier == TierCount ? day : std::min(day, TargetDays[TierIndex(tier + 1)]);
    // A tier not yet begun would come out negative.
    return std::max(0.0, end - start);
}

double KillDamageGains(double day) {
    double gains = 0;
    for (int tier = 1; tier <= BalanceCurve::TierCount; ++tier) {
        gains += DaysIn(tier, day) * Efficiency * DamageGainPerFullDay *
                 BalanceCurve::GainMultiplier(tier, StatType::Damage);
    }
    return gains;
}

double DamageBonusOfBestWeapon(double day) {
    double best = 0;
    for (const PieceVariant& piece : PieceCatalog::Variants()) {
        if (piece.Slot != EquipmentSlot::Weapon) continue;
        const double days = DaysIn(BalanceCurve::Tier(piece.Zone), day);
        const auto copies = SaturatingCast<std::int64_t>(days * CopiesPerDayPerPiece);
        const double perCopy = PieceCatalog::BaseDamagePerLevel(piece.BaseId) * piece.StatScale;
        best = std::max(best, perCopy * EvolutionRules::BonusMultiplier(piece.Rarity, copies));
    }
    return best;
}

}  // namespace pelmora::EquipmentSimulation
