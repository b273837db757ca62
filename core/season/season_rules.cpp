/*
 * Works out tier costs from a rising series and builds each tier's reward from its number alone,
 * with no stored state. `TierCost` and `PointsToReach` must describe the same series, because
 * `FromFlatTiers` adds a share of one to the other. Extras fall on multiples of fixed periods, so
 * several can meet in one tier.
 */
#include "core/season/season_rules.h"

#include <algorithm>

#include "core/errors.h"

namespace pelmora::SeasonRules {

namespace {

constexpr int FlatTierPoints = 100;

constexpr int TiersPerItem = 5;
constexpr int FreeItemCopies = 2;
constexpr int PaidItemCopies = 3;

constexpr int TiersPerFreeDamage = 10;
constexpr double FreeDamage = 20;
constexpr int TiersPerPaidHealth = 2;
constexpr double PaidHealth = 150;

constexpr int TiersPerBooster = 3;
constexpr std::string_view PaidBooster = "booster_epices";
constexpr int PaidBoosterMinutes = 60;
constexpr std::string_view LastTierSkin = "saison_gourmet";

void AddItem(PassReward& reward, int turn, int copies) {
    reward.ItemId = Items[static_cast<std::size_t>(turn) % Items.size()];
    reward.ItemCopies = copies;
}

void AddScaledStat(PassReward& reward, StatType stat, double amount) {
    reward.Stats = Block(stat, amount);
    reward.ScaleWithZone = true;
}

}  // namespace

std::string SeasonId(UnixSeconds utc) {
    return Date::Of(utc).MonthText();
}

int TierCost(int tier) {
    return FirstTierPoints + TierStep * (tier - 1);
}

int PointsToReach(int tier) {
    // The sum of `TierCost` up to `tier`: for 3 it is 150 + 15 = 165, that is 50 + 55 + 60. The
    // halving is exact, as one of two neighbouring numbers is even.
    return tier <= 0 ? 0 : FirstTierPoints * tier + TierStep * tier * (tier - 1) / 2;
}

int TierOf(int points) {
    int tier = 0;
    while (tier < Tiers && points >= PointsToReach(tier + 1)) ++tier;
    return tier;
}

int FromFlatTiers(int oldPoints) {
    const int points = std::clamp(oldPoints, 0, Tiers * FlatTierPoints);
    const int tier = points / FlatTierPoints;
    // 250 old points are tier 2 and half of the next, so 105 + 50 * 60 / 100 = 135. Rounding down
    // keeps the result below the next tier.
    return PointsToReach(tier) + points % FlatTierPoints * TierCost(tier + 1) / FlatTierPoints;
}

int KillPoints(int zoneTier) {
    return std::max(1, zoneTier);
}

StatBlock Block(StatType stat, double amount) {
    return StatBlock::Of({{stat, amount}});
}

void CheckTier(int tier) {
    if (tier < 1 || tier > Tiers)
        throw ArgumentOutOfRangeError("tier", "palier de 1 à " + std::to_string(Tiers));
}

PassReward FreeReward(int tier) {
    CheckTier(tier);
    PassReward reward{.Spices = FreeSpicesPerTier * tier};
    // Tier 5 is turn 0 here but turn 1 on the paid track, so the two tracks give different items
    // at the same tier.
    if (tier % TiersPerItem == 0) AddItem(reward, tier / TiersPerItem - 1, FreeItemCopies);
    if (tier % TiersPerFreeDamage == 0) AddScaledStat(reward, StatType::Damage, FreeDamage);
    return reward;
}

PassReward PaidReward(int tier) {
    CheckTier(tier);
    PassReward reward{.Spices = PaidSpicesPerTier * tier};
    if (tier % TiersPerBooster == 0) {
        reward.Booster = PaidBooster;
        reward.BoosterMinutes = PaidBoosterMinutes;
    }
    if (tier % TiersPerPaidHealth == 0) AddScaledStat(reward, StatType::Health, PaidHealth);
    if (tier % TiersPerItem == 0) AddItem(reward, tier / TiersPerItem, PaidItemCopies);
    if (tier == Tiers) reward.Skin = LastTierSkin;
    return reward;
}

}  // namespace pelmora::SeasonRules
