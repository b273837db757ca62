#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/signal.h"
#include "core/season/pass_reward.h"

namespace pelmora {

/// The player's standing in the current season. Wherever it appears, `paid` picks the paid track over the
/// free one. Taking the diamonds and applying the rewards are the caller's work.
class SeasonPass {
public:
    static constexpr int MaxPoints = 1073741823;

    explicit SeasonPass(std::string seasonId, int points = 0, bool purchased = false,
                        const std::vector<int>& claimedFree = {}, const std::vector<int>& claimedPaid = {},
                        const std::vector<std::string>& milestones = {});

    int Tier() const;
    /// At the last tier this equals `PointsForNextTier`, so that the bar shows full.
    int PointsInTier() const;
    int PointsForNextTier() const;

    bool CanClaim(int tier, bool paid) const;
    bool IsClaimed(int tier, bool paid) const;
    int ClaimableCount() const;
    /// Nothing when `CanClaim` says no.
    std::optional<PassReward> Claim(int tier, bool paid);

    void AddPoints(int amount);
    /// Gives the points once a season for each key, and says whether it did.
    bool Award(const std::string& key, int points);
    bool HasMilestone(const std::string& key) const { return _milestones.contains(key); }

    /// Opens the paid track. False when it was open already.
    bool Buy();

    /// Starts over if `nowUtc` falls in any other month, and says whether it did.
    bool Refresh(UnixSeconds nowUtc);

    /// In ascending order.
    const std::set<int>& ExportClaimedFree() const { return _claimedFree; }
    const std::set<int>& ExportClaimedPaid() const { return _claimedPaid; }
    const std::set<std::string>& ExportMilestones() const { return _milestones; }

    std::string SeasonId;  ///< "yyyyMM".
    int Points;
    bool Purchased;

    /// Raised by each operation that changes something; not by writing the fields.
    Signal<> Changed;
    /// Hands over the rewards earned but never claimed, if there are any, once the new season has begun.
    Signal<const std::vector<PassReward>&> SeasonEnded;

private:
    std::vector<PassReward> UnclaimedRewards() const;

    std::set<int> _claimedFree;
    std::set<int> _claimedPaid;
    std::set<std::string> _milestones;
};

}  // namespace pelmora
