#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "core/season/pass_reward.h"

/// The costs and rewards of the season pass. A season is a UTC calendar month, and tiers count from 1.
namespace pelmora::SeasonRules {

inline constexpr int Tiers = 30;
inline constexpr int FirstTierPoints = 50;
inline constexpr int TierStep = 5;
inline constexpr int BossPoints = 50;
inline constexpr int ChestPoints = 25;
inline constexpr int DailyClearPoints = 20;
inline constexpr std::int64_t PassPrice = 800;  ///< Diamonds.
inline constexpr std::int64_t FreeSpicesPerTier = 15;
inline constexpr std::int64_t PaidSpicesPerTier = 35;
/// Saved beside the points. Points saved under an earlier rule go through `FromFlatTiers`.
inline constexpr int PointsRule = 2;

inline constexpr std::array<std::string_view, 6> Items = {"couteau_chef",  "rouleau", "hachoir",
                                                          "attendrisseur", "fouet",   "couteau_cuisine"};

/// "yyyyMM".
std::string SeasonId(UnixSeconds utc);

int TierCost(int tier);
/// The cost of all the tiers up to and including this one.
int PointsToReach(int tier);
/// How many tiers these points reach, from 0 to `Tiers`.
int TierOf(int points);
/// Converts points from when every tier cost 100, keeping the tier and the share of the next one.
int FromFlatTiers(int oldPoints);
int KillPoints(int zoneTier);

StatBlock Block(StatType stat, double amount);

/// These raise an out-of-range error for a tier that does not exist.
void CheckTier(int tier);
PassReward FreeReward(int tier);
PassReward PaidReward(int tier);

}  // namespace pelmora::SeasonRules
