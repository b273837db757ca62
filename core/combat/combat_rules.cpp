/*
 * Stateless combat formulas: the caller keeps the rage flag and passes it back in at the next
 * change of health.
 */
#include "core/combat/combat_rules.h"

#include <algorithm>

namespace pelmora::CombatRules {

namespace {
constexpr double NormalReach = 1.2;
constexpr double EliteReach = 1.6;
constexpr double BossReach = 2.3;
}  // namespace

bool Enraged(bool wasEnraged, double health, double maxHealth) {
    // Without a maximum there is no share to compute, so the state stands.
    if (maxHealth <= 0) return wasEnraged;
    // At 60 of 100, an enraged monster stays enraged and a calm one stays calm.
    return health / maxHealth <= (wasEnraged ? CalmAboveShare : EnrageBelowShare);
}

double EnemyReach(EnemyRankKind rank) {
    return ByRank(rank, NormalReach, EliteReach, BossReach);
}

double CampHeal(double distanceToCamp, double maxHealth, double seconds) {
    return distanceToCamp <= CampHealRadius ? maxHealth * CampHealShare * std::max(0.0, seconds) : 0;
}

}  // namespace pelmora::CombatRules
