/*
 * Checks a spawner's daily budget of charges and the sharing of its places when a save is loaded.
 * DailyCharges works on a map owned by the caller and changes it in place, so the tests read the
 * outcome there. Times are passed in as Unix seconds, which keeps the results independent of the
 * clock.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/respawn/daily_charges.h"
#include "core/respawn/respawn_plan.h"

namespace pelmora {

TEST(DailyCharges, OnlyANormalSpawnersBudgetGrowsWithItsSize) {
    EXPECT_EQ(DailyCharges::Budget(SpawnRank::Normal, 4), 24);
    EXPECT_EQ(DailyCharges::Budget(SpawnRank::Normal, 0), 6);
    EXPECT_EQ(DailyCharges::Budget(SpawnRank::Elite, 4), 10);
    EXPECT_EQ(DailyCharges::Budget(SpawnRank::Boss, 4), 3);
}

TEST(DailyCharges, RunOutUntilMidnightOrARefill) {
    const UnixSeconds noon = Date{2026, 12, 18}.At(12);
    const UnixSeconds midnight = DailyCharges::NextReset(noon);
    EXPECT_EQ(midnight, (Date{2026, 12, 19}.At()));

    ChargesBySpawner saved;
    DailyCharges charges(saved);
    // A refused charge must not leave an entry in the saved map.
    EXPECT_FALSE(charges.TryConsume("boss", 0, noon));
    EXPECT_TRUE(saved.empty());

    for (int used = 0; used < 3; ++used) EXPECT_TRUE(charges.TryConsume("boss", 3, noon));
    EXPECT_FALSE(charges.TryConsume("boss", 3, midnight - 1));
    // Three charges are used against a budget of 2, and the difference of -1 is clamped to 0.
    EXPECT_EQ(charges.Remaining("boss", 2, noon), 0);
    EXPECT_EQ(charges.Remaining("elite", 10, noon), 10);

    EXPECT_TRUE(charges.TryConsume("boss", 3, midnight));
    // Day counts whole days since 1970. The first charge of a new day restarts Used at 1 instead
    // of raising it to 4.
    EXPECT_EQ(saved, (ChargesBySpawner{{"boss", {.Day = 20806, .Used = 1}}}));
    charges.Refill("boss");
    EXPECT_EQ(charges.Remaining("boss", 3, midnight), 3);
}

TEST(DailyCharges, ExtremeSavedCountsDoNotWrap) {
    using Limits = std::numeric_limits<int>;
    // Both 3 minus the lowest int and the highest int plus 1 would overflow.
    ChargesBySpawner saved{{"low", {.Used = Limits::min()}}, {"high", {.Used = Limits::max()}}};
    DailyCharges charges(saved);
    EXPECT_EQ(charges.Remaining("low", 3, 0), Limits::max());
    EXPECT_FALSE(charges.TryConsume("high", 3, 0));
}

TEST(RespawnPlan, SharesThePlacesBetweenFreeDueAndPending) {
    constexpr UnixSeconds Now = 1000;
    EXPECT_EQ(RespawnPlan::OnLoad(3, {}, Now), (RespawnPlan{3, 0, {}}));
    // 990 is due and takes one place, 1005 and 1050 take the other two in time order, and 1100
    // finds none left.
    EXPECT_EQ(RespawnPlan::OnLoad(3, {1050, 990, 1005, 1100}, Now), (RespawnPlan{0, 1, {1005, 1050}}));
    EXPECT_EQ(RespawnPlan::OnLoad(3, {Now, Now}, Now), (RespawnPlan{1, 2, {}}));
    EXPECT_EQ(RespawnPlan::OnLoad(-2, {990, 1005}, Now), RespawnPlan{});
}

}  // namespace pelmora
