/*
 * Pins the numbers of the game's balance, from the curve of each tier to the plans and the
 * day-by-day forecast made for it. The curve gives ranges and gain factors per zone, and the
 * planner spreads sampled monsters over those ranges and works out what factor their gains still
 * need. Most expected values are written out as literals, so a change to the curve shows up here
 * as a failure.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "core/balance/balance_curve.h"
#include "core/balance/balance_planner.h"
#include "core/balance/equipment_simulation.h"
#include "tests/core/support/rule_checks.h"

namespace pelmora {

using namespace BalanceCurve;
using enum SpawnRank;

TEST(BalanceCurve, TiersFollowTheUnlockOrder) {
    EXPECT_EQ(Tier(ZoneId::Potager), 1);
    EXPECT_EQ(Tier(ZoneId::Glace), 5);
    EXPECT_EQ(Tier(ZoneId::Lave), 9);
    // A refusal begins with the name of the argument at fault. Tiers run from 1 to 9, so 0 and 10
    // are the nearest wrong ones.
    EXPECT_TRUE(RefusalOf([] { Tier(static_cast<ZoneId>(9)); }).starts_with("zone:"));
    EXPECT_TRUE(RefusalOf([] { HealthMultiplier(0); }).starts_with("tier:"));
    EXPECT_TRUE(RefusalOf([] { GainMultiplier(10, StatType::Damage); }).starts_with("tier:"));
}

TEST(BalanceCurve, ReadsEveryFormOfStamp) {
    using enum StatType;
    // A stamp records which scaling a monster's gains already carry. The same last digit means
    // different factors in different forms, and armour's can fall below 1.
    for (auto [stamp, stat, factor] : {std::tuple{0, Health, 1.0},
                                       {1, Health, 1.0},
                                       {3, Damage, 3.06},
                                       {105, Damage, 443.65},
                                       {205, AttackSpeed, 7.78},
                                       {205, Regen, 28.9},
                                       {205, Armor, 0.137}}) {
        EXPECT_DOUBLE_EQ(AppliedGainMultiplier(stamp, stat), factor) << stamp;
    }
    EXPECT_NEAR(AppliedGainMultiplier(9, Health), 32.35, 0.01);
    // Each lies just beside a valid run of stamps, and is refused instead of being read as its
    // neighbour.
    for (int stamp : {10, 100, 110, 200, 210}) {
        EXPECT_THROW(AppliedGainMultiplier(stamp, Damage), ArgumentOutOfRangeError) << stamp;
    }
    EXPECT_EQ(TierOfStamp(205), 5);
    EXPECT_EQ(TierOfStamp(105), 1);
}

TEST(BalanceCurve, ZoneRangesAreRoundNumbers) {
    EXPECT_EQ(ZoneHealth(ZoneId::Potager, Boss), (BalanceRange{3000, 3000}));
    EXPECT_EQ(ZoneHealth(ZoneId::Ville, Normal), (BalanceRange{133, 531}));
    EXPECT_EQ(ZoneHealth(ZoneId::Ville, Elite), (BalanceRange{1770, 4870}));
    EXPECT_EQ(ZoneHealth(ZoneId::Ville, Boss), (BalanceRange{6640, 6640}));
    EXPECT_EQ(ZoneHealth(ZoneId::Lave, Boss), (BalanceRange{10500000, 10500000}));
    EXPECT_EQ(ZoneDamage(ZoneId::Foret, Normal), (BalanceRange{466, 1243}));
    EXPECT_EQ(ZoneDamage(ZoneId::Ville, Boss), (BalanceRange{120, 120}));
}

TEST(BalanceCurve, RoundsHalvesToEven) {
    // Damage keeps one decimal below 10 and none from there on, so 9.96 becomes 10. The first pair
    // makes the whole list doubles.
    for (auto [value, rounded] : {std::pair{2.34, 2.3}, {9.96, 10}, {10.5, 10}, {11.5, 12}})
        EXPECT_EQ(RoundDamage(value), rounded);
    // Three significant digits, and never less than 1: 1225 goes down to 1220 and 1235 up to 1240,
    // both to the even digit.
    for (auto [value, rounded] : {std::pair{0.3, 1.0}, {2.5, 2}, {1225, 1220}, {1235, 1240}})
        EXPECT_EQ(RoundHealth(value), rounded);
    for (auto [value, rounded] : {std::pair{0.0, 0.0}, {0.012345, 0.0123}, {-1234.5, -1230}})
        EXPECT_EQ(RoundGain(value), rounded);
}

TEST(BalancePlanner, RescalesOnALogarithmicScale) {
    // A single sample has no spread to place it in, so it lands on the geometric middle: the root
    // of 10 * 1000 is 100.
    EXPECT_NEAR(BalancePlanner::LogRescale(5, std::array{5.0}, 10, 1000), 100, 1e-9);
    // 10 is halfway from 1 to 100 on the logarithmic scale, hence 100. 1000 lies beyond the
    // samples and is held at the top of the range.
    for (auto [value, rescaled] : {std::pair{1, 10}, {10, 100}, {1000, 1000}}) {
        EXPECT_NEAR(BalancePlanner::LogRescale(value, std::array{1.0, 100.0}, 10, 1000), rescaled, 1e-9);
    }
}

TEST(BalancePlanner, SpreadsEachRankOverItsOwnRange) {
    // Among the normal monsters, health 20 is the logarithmic middle of 10 and 40, and so gets
    // 266, between 133 and 531. A damage of 0 has no logarithm: it stays 0 and is left out of the
    // spread, so 3 becomes the lowest.
    const MonsterSample samples[] = {
        {Normal, 40, 6, 201}, {Boss, 9, 1, 201}, {Normal, 10, 0, 0}, {Normal, 20, 3, 202}};
    const auto plan = BalancePlanner::Plan(ZoneId::Ville, samples);
    std::vector<std::pair<double, double>> healthAndDamage;
    healthAndDamage.reserve(plan.size());
    for (const MonsterBalance& monster : plan) healthAndDamage.emplace_back(monster.Health, monster.Damage);
    ASSERT_EQ(healthAndDamage, (decltype(healthAndDamage){{531, 32}, {6640, 120}, {133, 0}, {266, 12}}));
    // The first sample carries tier 1 gains and still needs Ville's factor; the last is stamped
    // with tier 2 already and must not be scaled twice.
    EXPECT_DOUBLE_EQ(plan[0].GainFactor(StatType::Health), 1.55);
    EXPECT_DOUBLE_EQ(plan[3].GainFactor(StatType::Health), 1);
}

// Health and damage pass through without even being rounded, except that a negative damage becomes
// 0. Gains stamped with tier 2 are divided by that tier's 1.8 to bring them back to tier 1.
TEST(BalancePlanner, LeavesTheFirstZoneAsItIs) {
    const MonsterSample samples[] = {{Normal, 17.5, 99, 201}, {Normal, 5, -1, 2}};
    const auto plan = BalancePlanner::Plan(ZoneId::Potager, samples);
    EXPECT_EQ(plan.at(0).Health, 17.5);
    EXPECT_EQ(plan.at(0).Damage, 99);
    EXPECT_EQ(plan.at(1).Damage, 0);
    EXPECT_DOUBLE_EQ(plan.at(1).GainFactor(StatType::Armor), 1 / 1.8);
}

TEST(EquipmentSimulation, FollowsTheTargetDays) {
    using namespace EquipmentSimulation;
    // The tier comes first, then the day. A tier not yet begun has lasted 0 days, never a negative
    // number.
    EXPECT_EQ(DaysIn(9, 40), 6);
    EXPECT_NEAR(DaysIn(2, 2), 0.17, 1e-9);
    EXPECT_EQ(DaysIn(3, 2), 0);
    EXPECT_EQ(KillDamageGains(0.5), 0);
    EXPECT_NEAR(KillDamageGains(4), 245.3637375, 1e-9);
    EXPECT_EQ(DamageBonusOfBestWeapon(5), 0);
    EXPECT_NEAR(DamageBonusOfBestWeapon(8), 616.07, 1e-9);
}

}  // namespace pelmora
