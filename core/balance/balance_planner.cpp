/*
 * Fits a zone's monsters to the balance curves by their place among their own rank. Plan looks up
 * the tier, then sends each sample's health and damage through Rescaled, which gathers the rank's
 * group, and LogRescale, which moves the place over to the zone's range. Gains are not ranked:
 * they get a factor per stat.
 */
#include "core/balance/balance_planner.h"

#include <algorithm>
#include <cmath>

#include "core/balance/balance_curve.h"

namespace pelmora::BalancePlanner {

namespace {

/// From 0 for the smallest of the group to 1 for the largest.
double LogPosition(double value, std::span<const double> group) {
    constexpr double Middle = 0.5;
    if (group.empty()) return Middle;
    const auto [low, high] = std::ranges::minmax(group);
    // One monster, or several equal ones, would make the division below zero by zero.
    if (low >= high) return Middle;
    return std::clamp((std::log(value) - std::log(low)) / (std::log(high) - std::log(low)), 0.0, 1.0);
}

/// One number of a sample, placed in `range` as it stands among the samples of its rank that have one.
double Rescaled(const MonsterSample& sample, double MonsterSample::*number,
                std::span<const MonsterSample> monsters, BalanceRange range) {
    std::vector<double> group;
    for (const MonsterSample& other : monsters) {
        // Zero or negative numbers stay out because the group's bounds go through a logarithm.
        if (other.Rank == sample.Rank && other.*number > 0) group.push_back(other.*number);
    }
    return LogRescale(sample.*number, group, range.low, range.high);
}

StatBlock GainFactors(int tier, int stamp) {
    StatBlock factors;
    for (StatType stat : AllStats) {
        // Dividing by what the stamp says is already applied keeps an earlier balancing from being
        // counted twice.
        factors[stat] =
            BalanceCurve::GainMultiplier(tier, stat) / BalanceCurve::AppliedGainMultiplier(stamp, stat);
    }
    return factors;
}

}  // namespace

std::vector<MonsterBalance> Plan(ZoneId zone, std::span<const MonsterSample> monsters) {
    using namespace BalanceCurve;
    const int tier = Tier(zone);
    std::vector<MonsterBalance> plan;
    for (const MonsterSample& sample : monsters) {
        MonsterBalance balance{sample.Health, std::max(0.0, sample.Damage),
                               GainFactors(tier, sample.GainTier)};
        // First-tier health passes through unrounded, yet the gain factors above are still set.
        if (tier > 1) {
            balance.Health = RoundHealth(
                Rescaled(sample, &MonsterSample::Health, monsters, ZoneHealth(zone, sample.Rank)));
        }
        if (tier > 1 && sample.Damage > 0) {
            balance.Damage = RoundDamage(
                Rescaled(sample, &MonsterSample::Damage, monsters, ZoneDamage(zone, sample.Rank)));
        }
        plan.push_back(balance);
    }
    return plan;
}

double LogRescale(double value, std::span<const double> group, double dstMin, double dstMax) {
    // In a group of 10, 20 and 40, the 20 sits at 0.5, so a range of 100 to 400 gives 200.
    return std::exp(std::log(dstMin) + (std::log(dstMax) - std::log(dstMin)) * LogPosition(value, group));
}

}  // namespace pelmora::BalancePlanner
