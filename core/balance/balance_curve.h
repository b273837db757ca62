#pragma once

#include <array>

#include "core/balance/ranks.h"
#include "core/stats/stat_block.h"
#include "core/zones/world_layout.h"

namespace pelmora {

struct BalanceRange {
    double low = 0;
    double high = 0;

    bool operator==(const BalanceRange&) const = default;
};

/// The ladder of difficulty. A zone's tier is its place in the unlock order, from 1; the curves are indexed
/// by tier - 1. A zone or a tier that does not exist raises an out-of-range error.
namespace BalanceCurve {

inline constexpr int TierCount = 9;
inline constexpr double EliteHealthScale = 0.5;
inline constexpr double BossHealthScale = 0.25;
inline constexpr int CurveTierOffset = 200;
inline constexpr int GainsV2Offset = 100;
inline constexpr int SignificantDigits = 3;

inline constexpr std::array<ZoneId, ZoneCount> Order = WorldLayout::UnlockOrder;

using Curve = std::array<double, TierCount>;

/// The day of play on which the player is meant to reach each tier.
inline constexpr Curve TargetDays = {0.5, 1.83, 4.0, 7.0, 10.0, 14.0, 20.0, 26.0, 34.0};
inline constexpr Curve HealthCurve = {1.0,     8.854,    17.158,   236.177,  443.65,
                                      654.874, 3112.116, 5201.774, 13989.974};
inline constexpr Curve DamageCurve = {1.0, 4.0, 20.0, 155.333, 346.667, 1333.333, 2348.0, 4161.333, 8369.333};
inline constexpr Curve GainCurveHealth = {1.0, 1.55, 9.49, 10.9, 28.9, 33.3, 38.3, 44.0, 54.0};
inline constexpr Curve GainCurveDamage = {1.0, 1.13, 5.88, 6.77, 7.78, 22.4, 25.7, 29.6, 34.0};
inline constexpr Curve GainCurveArmor = {1.0, 0.05, 0.05, 0.05, 0.137, 0.137, 0.226, 0.258, 0.258};

/// Only for reading the oldest balance stamps.
inline constexpr std::array LegacyHealthSteps = {1.8, 1.7, 1.6, 1.55, 1.5, 1.45, 1.4, 1.4};

int Tier(ZoneId zone);

/// The tier's place in a curve.
std::size_t TierIndex(int tier);

double HealthMultiplier(int tier);
double DamageMultiplier(int tier);

/// The factor on the permanent gains of a tier's monsters.
double GainMultiplier(int tier, StatType stat);

/// The factor that a monster's gains already contain, going by its balance stamp: 0 for never balanced, or a
/// tier, plain (legacy steps), after `GainsV2Offset` (health curve) or after `CurveTierOffset` (gain curves).
double AppliedGainMultiplier(int stampedTier, StatType stat);

/// The tier that the running game reads in a balance stamp; 1 for the older forms.
int TierOfStamp(int stampedTier);

double RankHealthScale(SpawnRank rank, int tier);
BalanceRange BaseHealth(SpawnRank rank);
BalanceRange BaseDamage(SpawnRank rank);
BalanceRange ZoneHealth(ZoneId zone, SpawnRank rank);
BalanceRange ZoneDamage(ZoneId zone, SpawnRank rank);

/// All of these round halves to even.
double RoundHealth(double value);
double RoundDamage(double value);
double RoundGain(double value);
double RoundSignificant(double value, int digits);

}  // namespace BalanceCurve

}  // namespace pelmora
