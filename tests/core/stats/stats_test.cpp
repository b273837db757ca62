/*
 * Checks the player's stats from their storage to their live total. StatBlock holds six values in
 * a fixed order, the formulas turn raw values into effective ones, and PlayerStats combines base,
 * permanent gains, equipment and upgrades. PlayerStats listens to the last two and raises its own
 * Changed, while ProgressionService adds the gains from kills.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/economy/upgrades.h"
#include "core/items/equipment.h"
#include "core/stats/player_stats.h"
#include "core/stats/stat_formulas.h"
#include "tests/core/support/rule_checks.h"

namespace pelmora {

using enum StatType;

TEST(StatBlock, KeepsTheOrderThatSavesRelyOn) {
    // Damage is given twice and the later 2 wins. The array follows the order of the stat types,
    // not that of the list, so reordering the enum would shift the values in existing saves.
    const StatBlock block = StatBlock::Of(
        {{Damage, 9}, {Armor, 6}, {Regen, 5}, {MoveSpeed, 4}, {AttackSpeed, 3}, {Damage, 2}, {Health, 1}});
    EXPECT_EQ(block.ToArray(), (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(StatBlock::FromArray(block.ToArray()), block);
}

TEST(StatBlock, RefusesAWrongLengthOrAnUnknownStat) {
    for (std::size_t length : {0, 5, 7}) {
        EXPECT_EQ(RefusalOf([&] { StatBlock::FromArray(std::vector<double>(length)); }),
                  "values: Il faut exactement 6 valeurs de stats.");
    }
    EXPECT_THROW(StatBlock()[static_cast<StatType>(6)], ArgumentOutOfRangeError);
    EXPECT_THROW(StatBlock()[static_cast<StatType>(-1)], ArgumentOutOfRangeError);
}

TEST(StatFormulas, OnlyTheSpeedsFlatten) {
    // Attack speed flattens as a fourth root here: 3 to the fourth power is 81. Negative speeds
    // become 0, whereas health passes through unchanged.
    EXPECT_DOUBLE_EQ(StatCurve::Effective(AttackSpeed, 81), 3);
    EXPECT_NEAR(StatCurve::Effective(MoveSpeed, 100), 6.7930, 1e-4);
    EXPECT_EQ(StatCurve::Effective(AttackSpeed, -4), 0);
    EXPECT_EQ(StatCurve::Effective(Health, -4), -4);
}

TEST(StatFormulas, ArmorNeverHealsNorHurts) {
    // Damage is scaled by 100 / (100 + armor), so 300 armor leaves a quarter. Negative armor
    // counts as 0 and a negative hit deals nothing.
    for (auto [raw, armor, taken] :
         {std::array{100, 0, 100}, {100, 100, 50}, {100, 300, 25}, {100, -20, 100}, {-5, 50, 0}}) {
        EXPECT_DOUBLE_EQ(ArmorFormula::DamageTaken(raw, armor), taken) << raw << " against " << armor;
    }
}

TEST(StatFormulas, RegenerationWaitsForCalm) {
    EXPECT_DOUBLE_EQ(RegenRule::PerSecond(2, 500, 4.99), 2);
    // From 5 seconds on, 3% of 500 is added to the base: 2 + 15 = 17.
    EXPECT_DOUBLE_EQ(RegenRule::PerSecond(2, 500, 5), 17);
    EXPECT_DOUBLE_EQ(RegenRule::EnemyPerSecond(1000, 2.99, true), 0);
    // With true, an enemy regains 20% per second from 3 seconds on. With false it is 5%, from 5
    // seconds on.
    EXPECT_DOUBLE_EQ(RegenRule::EnemyPerSecond(1000, 3, true), 200);
    EXPECT_DOUBLE_EQ(RegenRule::EnemyPerSecond(1000, 4, false), 0);
    EXPECT_DOUBLE_EQ(RegenRule::EnemyPerSecond(1000, 5, false), 50);
}

namespace {

Equipment KnifeOfThirtyHealth() {
    return {{{"knife", "", EquipmentSlot::Weapon, StatBlock::Of({{Health, 30}}), Rarity::Common,
              Ability::None, true}},
            "knife"};
}

}  // namespace

TEST(PlayerStats, FollowsGearAndUpgrades) {
    Equipment equipment = KnifeOfThirtyHealth();
    Upgrades upgrades(1000, {{"vie", 2}});
    PlayerStats stats(StatBlock::Of({{Health, 100}, {AttackSpeed, 16}}), StatBlock::Of({{Health, 50}}),
                      &equipment, &upgrades);
    // Base 100, gains 50 and one knife of 30 make 180, and two levels at 6% each give 180 × 1.12 =
    // 201.6.
    EXPECT_DOUBLE_EQ(stats.Get(Health), 201.6);
    EXPECT_DOUBLE_EQ(stats.Get(AttackSpeed), 2);

    std::vector<double> heard;
    // The listener reads the total inside the event, so the new value must be ready before Changed
    // is raised.
    const Connection listener = stats.Changed.Connect([&] { heard.push_back(stats.Get(Health)); });
    equipment.Grant("knife", 1);
    upgrades.Buy("vie");
    ASSERT_EQ(heard.size(), 2u);
    // A second copy of the knife adds another 30, which makes 210.
    EXPECT_DOUBLE_EQ(heard[0], 210 * 1.12);
    EXPECT_DOUBLE_EQ(heard[1], 210 * 1.18);
}

TEST(PlayerStats, MayDieBeforeOrAfterWhatItFollows) {
    auto equipment = std::make_unique<Equipment>(KnifeOfThirtyHealth());
    auto early = std::make_unique<PlayerStats>(StatBlock(), StatBlock(), equipment.get(), nullptr);
    const PlayerStats late({}, {}, equipment.get(), nullptr);
    // The destroyed object must have stopped listening, otherwise the next Grant would call into
    // freed memory.
    early.reset();
    equipment->Grant("knife", 1);
    EXPECT_EQ(late.Get(Health), 60);
    // The equipment now goes first, and `late` must still be destroyed cleanly at the end of the
    // test without reaching for it.
    equipment.reset();
}

TEST(ProgressionService, AnnouncesGainsAndRefusesLosses) {
    PlayerStats stats({}, {}, nullptr, nullptr);
    ProgressionService progression(stats);
    RaiseCounter changes(stats.Changed);
    std::vector<StatBlock> announced;
    const Connection listener =
        progression.Killed.Connect([&](const StatBlock& gains) { announced.push_back(gains); });

    const StatBlock meal = StatBlock::Of({{Damage, 2}});
    progression.OnEnemyKilled(meal);
    EXPECT_EQ(RefusalOf([&] {
                  // One negative value refuses the whole block. The 5 health is not added, and
                  // neither event is raised.
                  progression.OnEnemyKilled(StatBlock::Of({{Health, 5}, {Regen, -0.1}}));
              }),
              "delta: Les gains permanents ne peuvent pas être négatifs.");
    EXPECT_EQ(stats.Gains(), meal);
    EXPECT_EQ(announced, std::vector{meal});
    EXPECT_EQ(changes.Take(), 1);
}

}  // namespace pelmora
