/*
 * Looks up the multipliers of health, damage and gains by tier, and rounds the results to
 * presentable numbers. Zones become tiers by their unlock order, and `TierIndex` guards the tables
 * by throwing on a tier outside them. Gains carry a stamp whose range tells which of three curves
 * they were made with, so that older ones keep their own multiplier.
 */
#include "core/balance/balance_curve.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "core/errors.h"

namespace pelmora::BalanceCurve {

namespace {

constexpr double WholeHealthBelow = 1000;
constexpr double WholeDamageFrom = 10;

// The product of the steps below the tier: 1 for tier 1, the first two steps multiplied for tier
// 3.
double LegacyGainMultiplier(int tier) {
    const std::size_t steps = TierIndex(tier);
    double product = 1;
    for (std::size_t i = 0; i < steps; ++i) product *= LegacyHealthSteps[i];
    return product;
}

}  // namespace

int Tier(ZoneId zone) {
    const int index = WorldLayout::UnlockIndex(zone);
    if (index < 0) throw ArgumentOutOfRangeError("zone");
    return index + 1;
}

std::size_t TierIndex(int tier) {
    if (tier < 1 || tier > TierCount) throw ArgumentOutOfRangeError("tier");
    return static_cast<std::size_t>(tier - 1);
}

double HealthMultiplier(int tier) {
    return HealthCurve[TierIndex(tier)];
}

double DamageMultiplier(int tier) {
    return DamageCurve[TierIndex(tier)];
}

double GainMultiplier(int tier, StatType stat) {
    switch (stat) {
        case StatType::Health:
        case StatType::Regen: return GainCurveHealth[TierIndex(tier)];
        case StatType::Armor: return GainCurveArmor[TierIndex(tier)];
        default: return GainCurveDamage[TierIndex(tier)];
    }
}

// The ranges are tested from the highest offset down, since a stamp above `CurveTierOffset` would
// pass the second test too. The offset is taken off before the lookup; a stamp of 0 or less leaves
// the gain as it is.
double AppliedGainMultiplier(int stampedTier, StatType stat) {
    if (stampedTier <= 0) return 1;
    if (stampedTier > CurveTierOffset) return GainMultiplier(stampedTier - CurveTierOffset, stat);
    if (stampedTier > GainsV2Offset) return HealthMultiplier(stampedTier - GainsV2Offset);
    return LegacyGainMultiplier(stampedTier);
}

// Stamps of the two older ranges count as tier 1 here, whatever tier they hold.
int TierOfStamp(int stampedTier) {
    return stampedTier > CurveTierOffset ? stampedTier - CurveTierOffset : 1;
}

// In tier 1 elites and bosses keep their base health unscaled.
double RankHealthScale(SpawnRank rank, int tier) {
    return tier <= 1 ? 1.0 : ByRank(rank, 1.0, EliteHealthScale, BossHealthScale);
}

BalanceRange BaseHealth(SpawnRank rank) {
    return ByRank<SpawnRank, BalanceRange>(rank, {15, 60}, {400, 1100}, {3000, 3000});
}

BalanceRange BaseDamage(SpawnRank rank) {
    return ByRank<SpawnRank, BalanceRange>(rank, {3, 8}, {12, 18}, {30, 30});
}

BalanceRange ZoneHealth(ZoneId zone, SpawnRank rank) {
    const int tier = Tier(zone);
    // Both factors are joined before rounding, so that each bound is rounded just once.
    const double multiplier = HealthMultiplier(tier) * RankHealthScale(rank, tier);
    const auto [low, high] = BaseHealth(rank);
    return {RoundHealth(low * multiplier), RoundHealth(high * multiplier)};
}

BalanceRange ZoneDamage(ZoneId zone, SpawnRank rank) {
    const double multiplier = DamageMultiplier(Tier(zone));
    const auto [low, high] = BaseDamage(rank);
    return {RoundDamage(low * multiplier), RoundDamage(high * multiplier)};
}

double RoundHealth(double value) {
    if (value >= WholeHealthBelow) return RoundSignificant(value, SignificantDigits);
    // Never below 1, so that a small product such as 0.3 does not round to no health.
    return std::max(1.0, RoundHalfEven(value));
}

double RoundDamage(double value) {
    // One decimal below 10, where whole steps would be coarse: 3.14 becomes 3.1, and 12.5 becomes
    // 12, halves going to the even number.
    return value >= WholeDamageFrom ? RoundHalfEven(value) : RoundHalfEven(value * 10) / 10;
}

double RoundGain(double value) {
    return RoundSignificant(value, SignificantDigits);
}

double RoundSignificant(double value, int digits) {
    // Zero has no logarithm to count digits from.
    if (value == 0 || !std::isfinite(value)) return value;
    // The decimals to keep, negative for large values: 12345 to 3 digits gives 2 - 4 = -2, hence a
    // scale of 100, 123.45 rounded to 123, and 12300.
    const double decimals = digits - 1 - std::floor(std::log10(std::abs(value)));
    // Negative powers of ten are inexact, and would leave large results a hair off their round number.
    const double scale = std::pow(10.0, std::abs(decimals));
    return decimals >= 0 ? RoundHalfEven(value * scale) / scale : RoundHalfEven(value / scale) * scale;
}

}  // namespace pelmora::BalanceCurve
