/*
 * Tracks one season's points, claims and milestones, and turns reached tiers into rewards. The
 * tier is not stored but worked out from `Points` through `SeasonRules` at each use, so added
 * points open tiers at once. Claiming, counting and collecting leftovers share the test in
 * `CanClaim`, which keeps them in agreement. A new month takes effect only when `Refresh` is
 * called, as nothing else here looks at the clock.
 */
#include "core/season/season_pass.h"

#include <algorithm>

#include "base/numeric.h"
#include "core/season/season_rules.h"

namespace pelmora {

namespace {

PassReward RewardOf(int tier, bool paid) {
    return paid ? SeasonRules::PaidReward(tier) : SeasonRules::FreeReward(tier);
}

}  // namespace

// Negative points become 0, and the sets drop duplicate claims and keys.
SeasonPass::SeasonPass(std::string seasonId, int points, bool purchased, const std::vector<int>& claimedFree,
                       const std::vector<int>& claimedPaid, const std::vector<std::string>& milestones)
    : SeasonId(std::move(seasonId)),
      Points(std::max(0, points)),
      Purchased(purchased),
      _claimedFree(claimedFree.begin(), claimedFree.end()),
      _claimedPaid(claimedPaid.begin(), claimedPaid.end()),
      _milestones(milestones.begin(), milestones.end()) {}

int SeasonPass::Tier() const {
    return SeasonRules::TierOf(Points);
}

int SeasonPass::PointsInTier() const {
    // With 120 points the tier is 2, reached at 105, so this gives 15 of the 60 that tier 3 costs.
    const int tier = Tier();
    return tier == SeasonRules::Tiers ? PointsForNextTier() : Points - SeasonRules::PointsToReach(tier);
}

int SeasonPass::PointsForNextTier() const {
    return SeasonRules::TierCost(std::min(SeasonRules::Tiers, Tier() + 1));
}

bool SeasonPass::CanClaim(int tier, bool paid) const {
    return (Purchased || !paid) && tier > 0 && tier <= Tier() && !IsClaimed(tier, paid);
}

bool SeasonPass::IsClaimed(int tier, bool paid) const {
    return (paid ? _claimedPaid : _claimedFree).contains(tier);
}

int SeasonPass::ClaimableCount() const {
    int count = 0;
    for (int tier = Tier(); tier > 0; --tier) count += CanClaim(tier, false) + CanClaim(tier, true);
    return count;
}

std::optional<PassReward> SeasonPass::Claim(int tier, bool paid) {
    if (!CanClaim(tier, paid)) return std::nullopt;
    (paid ? _claimedPaid : _claimedFree).insert(tier);
    // The claim is recorded by now, so a listener that asks `CanClaim` gets false.
    Changed.Raise();
    return RewardOf(tier, paid);
}

void SeasonPass::AddPoints(int amount) {
    if (amount <= 0) return;
    Points = std::min(MaxPoints, SaturatingAdd(Points, amount));
    Changed.Raise();
}

bool SeasonPass::Award(const std::string& key, int points) {
    // The key goes in last, so a call refused for its points does not use it up.
    if (points <= 0 || key.empty() || !_milestones.insert(key).second) return false;
    AddPoints(points);
    return true;
}

bool SeasonPass::Buy() {
    if (std::exchange(Purchased, true)) return false;
    Changed.Raise();
    return true;
}

bool SeasonPass::Refresh(UnixSeconds nowUtc) {
    std::string current = SeasonRules::SeasonId(nowUtc);
    if (current == SeasonId) return false;

    // Gathered before the reset, since it depends on the old points, purchase and claims.
    const std::vector<PassReward> leftovers = UnclaimedRewards();
    SeasonId = std::move(current);
    Points = 0;
    Purchased = false;
    _claimedFree.clear();
    _claimedPaid.clear();
    _milestones.clear();

    if (!leftovers.empty()) SeasonEnded.Raise(leftovers);
    Changed.Raise();
    return true;
}

std::vector<PassReward> SeasonPass::UnclaimedRewards() const {
    std::vector<PassReward> rewards;
    for (int tier = 1; tier <= Tier(); ++tier) {
        for (bool paid : {false, true}) {
            if (CanClaim(tier, paid)) rewards.push_back(RewardOf(tier, paid));
        }
    }
    return rewards;
}

}  // namespace pelmora
