/*
 * Checks the season pass: points fill tiers, reached tiers give free and paid rewards, and a new
 * month starts a new season. SeasonRules holds the tables and conversions, and SeasonPass keeps
 * the points, purchase, claims and milestones of one season. Changes are announced through
 * Changed, and rewards left unclaimed at the end of a season go out through SeasonEnded.
 */
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/season/season_pass.h"
#include "core/season/season_rules.h"

namespace pelmora {

using SeasonRules::FreeReward;
using SeasonRules::PaidReward;

namespace {
// Names for the bool that selects the reward track in Claim and IsClaimed.
constexpr bool Free = false;
constexpr bool Paid = true;
}  // namespace

TEST(SeasonRules, ConvertsPointsFromFlatTiers) {
    // A flat tier took 100 points, while the new tiers cost 50, 55, 60 and so on. Whole tiers and
    // the filled share of the current one are kept: 250 is two tiers and a half, so 50 + 55 + 30 =
    // 135. Fractions are cut, as 150 gives 50 + 27.5 and ends at 77. The 30 tiers add up to 3675,
    // the ceiling.
    for (auto [before, after] : {std::pair{-5, 0},
                                 {50, 25},
                                 {100, 50},
                                 {150, 77},
                                 {250, 135},
                                 {2999, 3673},
                                 {3000, 3675},
                                 {9999, 3675}})
        EXPECT_EQ(SeasonRules::FromFlatTiers(before), after) << before;
}

TEST(SeasonRules, RewardsFollowTheirCycles) {
    const StatBlock damage = StatBlock::Of({{StatType::Damage, 20}});
    const StatBlock health = StatBlock::Of({{StatType::Health, 150}});
    // Spices grow with the tier, by 15 on the free track and 35 on the paid one: 6 × 15 = 90 and 7
    // × 35 = 245.
    EXPECT_EQ(FreeReward(6), PassReward{.Spices = 90});
    EXPECT_EQ(FreeReward(5), (PassReward{75, "couteau_chef", 2}));
    EXPECT_EQ(FreeReward(20), (PassReward{300, "attendrisseur", 2, damage, true}));
    EXPECT_EQ(PaidReward(7), PassReward{.Spices = 245});
    EXPECT_EQ(PaidReward(9), (PassReward{.Spices = 315, .Booster = "booster_epices", .BoosterMinutes = 60}));
    EXPECT_EQ(PaidReward(10), (PassReward{350, "hachoir", 3, health, true}));
    // Several cycles meet at the last tier, so one reward carries spices, item copies, stats, a
    // booster and a skin.
    EXPECT_EQ(PaidReward(30),
              (PassReward{1050, "couteau_chef", 3, health, true, "booster_epices", 60, "saison_gourmet"}));
}

TEST(SeasonRules, RefusesATierThatDoesNotExist) {
    EXPECT_THROW(PaidReward(0), ArgumentOutOfRangeError);
    // The error's parameter and message are read here, which EXPECT_THROW alone does not allow.
    try {
        FreeReward(31);
        ADD_FAILURE() << "tier 31 was accepted";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.Parameter(), "tier");
        EXPECT_STREQ(error.what(), "palier de 1 à 30");
    }
}

TEST(SeasonPass, PointsFillTiersOfGrowingCost) {
    // 105 is exactly 50 + 55 and opens tier 2 with nothing in it. At 3674, 29 tiers have taken
    // 3480 points and 194 of 195 are filled. From 3675 on, the last tier stays shown as full.
    const struct {
        int points, tier, inTier, forNext;
    } cases[] = {{-3, 0, 0, 50},  {49, 0, 49, 50},      {50, 1, 0, 55},       {104, 1, 54, 55},
                 {105, 2, 0, 60}, {3674, 29, 194, 195}, {3675, 30, 195, 195}, {99999, 30, 195, 195}};
    for (const auto& [points, tier, inTier, forNext] : cases) {
        const SeasonPass pass("202612", points);
        EXPECT_EQ(pass.Tier(), tier) << points;
        EXPECT_EQ(pass.PointsInTier(), inTier) << points;
        EXPECT_EQ(pass.PointsForNextTier(), forNext) << points;
    }
}

TEST(SeasonPass, EachReachedRewardIsClaimedOnce) {
    // 165 is 50 + 55 + 60, so three tiers are reached.
    SeasonPass pass("202612", 165);
    int changes = 0;
    const Connection connection = pass.Changed.Connect([&] { ++changes; });
    EXPECT_EQ(pass.ClaimableCount(), 3);
    // Refused in turn: a paid reward without the purchase, a tier that does not exist and a tier
    // not yet reached.
    EXPECT_FALSE(pass.Claim(2, Paid) || pass.Claim(0, Free) || pass.Claim(4, Free));

    EXPECT_TRUE(pass.Buy());
    EXPECT_FALSE(pass.Buy());
    // The purchase opens the paid rewards of tiers already reached, which doubles the 3 to 6.
    EXPECT_EQ(pass.ClaimableCount(), 6);
    EXPECT_EQ(pass.Claim(3, Paid), PaidReward(3));
    EXPECT_EQ(pass.Claim(3, Free), FreeReward(3));
    EXPECT_TRUE(pass.Claim(1, Free));
    EXPECT_FALSE(pass.Claim(1, Free));

    EXPECT_EQ(pass.ExportClaimedFree(), (std::set{1, 3}));
    EXPECT_EQ(pass.ExportClaimedPaid(), std::set{3});
    // One purchase and three claims raise the event. The refused calls do not.
    EXPECT_EQ(changes, 4);
}

TEST(SeasonPass, AwardsEachMilestoneOnceAndCapsThePoints) {
    SeasonPass pass("202612", 0, false, {}, {}, {"boss:Ville"});
    EXPECT_TRUE(pass.Award("boss:Asie", 50));
    // "boss:Ville" came in through the constructor, so milestones restored from a save count as
    // awarded.
    EXPECT_FALSE(pass.Award("boss:Asie", 50) || pass.Award("boss:Ville", 50));
    // An award without a name or without points is refused, and "boss:Lave" is not recorded, as
    // the export below shows.
    EXPECT_FALSE(pass.Award("", 50) || pass.Award("boss:Lave", 0));
    pass.AddPoints(-10);
    EXPECT_EQ(pass.Points, 50);
    EXPECT_EQ(pass.ExportMilestones(), (std::set<std::string>{"boss:Asie", "boss:Ville"}));

    // Adding this to the 50 points would overflow an int, so the sum has to be capped.
    pass.AddPoints(std::numeric_limits<int>::max());
    EXPECT_EQ(pass.Points, 1073741823);
}

TEST(SeasonPass, ANewMonthStartsOverThenHandsOutWhatWasLeft) {
    const UnixSeconds newYear = Date{2027, 1, 1}.At();
    for (bool purchased : {false, true}) {
        SeasonPass pass("202612", 165, purchased, {1}, {3}, {"boss:Ville"});
        std::vector<PassReward> leftovers;
        std::string heard;
        const Connection changed = pass.Changed.Connect([&] { heard += "changed "; });
        const Connection ended = pass.SeasonEnded.Connect([&](const std::vector<PassReward>& rewards) {
            heard += "ended ";
            leftovers = rewards;
            // The new season must be in place before SeasonEnded is raised. Otherwise this nested
            // call would end the old season again and hand out its rewards twice.
            EXPECT_FALSE(pass.Refresh(newYear)) << "a handler already sees the new season";
        });

        // One second before midnight on New Year's Day still belongs to December.
        EXPECT_FALSE(pass.Refresh(newYear - 1));
        EXPECT_TRUE(pass.Refresh(newYear));
        // Free tier 1 and paid tier 3 were claimed before. The rest comes in tier order, free
        // before paid, and paid rewards only with the purchase.
        const auto expected = purchased
                                  ? std::vector{PaidReward(1), FreeReward(2), PaidReward(2), FreeReward(3)}
                                  : std::vector{FreeReward(2), FreeReward(3)};
        EXPECT_EQ(leftovers, expected);
        EXPECT_EQ(pass.SeasonId, "202701");
        EXPECT_EQ(pass.Points, 0);
        EXPECT_FALSE(pass.Purchased || pass.IsClaimed(1, Free) || pass.IsClaimed(3, Paid) ||
                     pass.HasMilestone("boss:Ville"));

        EXPECT_TRUE(pass.Refresh(Date{2027, 2, 1}.At()));
        // February finds no points and so no leftovers: the second change of season raises Changed
        // alone.
        EXPECT_EQ(heard, "ended changed changed ");
    }
}

}  // namespace pelmora
