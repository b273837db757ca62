/*
 * Runs the pacing simulation on fights and worlds small enough to work out by hand. Chef, Knife
 * and Foe make the simplest possible opponents, Fighter joins the chef's stats, equipment and
 * upgrades for a single duel, and Potager makes a world of one island for a whole playthrough.
 * Expected times are built from the simulation's own constants where it has them, so tuning those
 * doesn't break the tests.
 */
#include "core/balance/pacing_simulation.h"

#include <gtest/gtest.h>

#include "core/combat/combat_rules.h"
#include "core/economy/upgrades.h"
#include "core/items/equipment.h"
#include "core/stats/player_stats.h"

namespace pelmora {
namespace {

using namespace PacingSimulation;
using enum StatType;

// Its empty stats leave the chef's own damage as the damage of each blow.
ItemDefinition Knife() {
    return {"knife", "", EquipmentSlot::Weapon, StatBlock(), Rarity::Common, Ability::None, true};
}

StatBlock Chef(double health, double damage, double armor = 0) {
    return StatBlock::Of({{Health, health}, {Damage, damage}, {AttackSpeed, 1}, {Armor, armor}});
}

/// A chef with a knife that adds nothing, who swings once a second and does not regenerate.
struct Fighter {
    // The equipment is told of the extra arms separately, since the upgrade alone wouldn't put
    // them to use in a duel.
    explicit Fighter(const StatBlock& base, int extraArms = 0)
        : upgrades(0, {{"bras3", extraArms}}), stats(base, {}, &equipment, &upgrades) {
        equipment.SetExtraArms(upgrades.ExtraArms());
    }

    // A new generator with the same seed each time, so that a duel's outcome doesn't depend on
    // those fought before it.
    Fight Against(const Monster& monster) {
        SubtractiveRandom random(1);
        return Duel(stats, equipment, upgrades, monster, random);
    }

    // The stats are given the addresses of the other two, which therefore have to be declared, and
    // so built, first.
    Equipment equipment{{Knife()}, "knife"};
    Upgrades upgrades;
    PlayerStats stats;
};

/// Cut by a knife, a coconut takes plain damage and a tomato half as much again.
Monster Foe(std::string name, double health, double damage, SpawnRank rank = SpawnRank::Elite) {
    return {.Name = std::move(name), .Rank = rank, .Health = health, .Damage = damage, .AttackInterval = 1};
}

TEST(PacingSimulation, DuelsTradeBlowsByTheCombatRules) {
    struct Case {
        const char* what;
        StatBlock chef;
        Monster foe;
        Fight fight;
    };
    // Both sides strike at second 0, the chef first. Against 45 health he needs five blows, the
    // last at second 4. Bites of 30 have killed him by second 3, while bites of 15 take 60 and
    // leave 40. The tomato falls to three blows of 15 at second 2, after two bites. The boss is at
    // half health after the fifth blow, at second 4, and from there on its bites come at the
    // faster pace.
    const Case cases[] = {
        {"dies to the fourth bite, before his fifth blow",
         Chef(100, 10),
         Foe("Coconut", 45, 30),
         {false, 3, 0}},
        {"armour 100 halves the bites", Chef(100, 10, 100), Foe("Coconut", 45, 30), {true, 4, 40}},
        {"a weakness shortens the fight", Chef(100, 10), Foe("Tomato", 45, 30), {true, 2, 40}},
        {"an elite does not rage", Chef(190, 10), Foe("Coconut", 100, 20), {true, 9, 10}},
        {"a boss at half health bites harder and faster",
         Chef(190, 10),
         Foe("Coconut", 100, 20, SpawnRank::Boss),
         {false, 4 + 4 / CombatRules::EnrageSpeedScale, 0}},
        {"a fight too long is given up",
         Chef(100, 10),
         Foe("Coconut", 1e9, 0),
         {false, LongestFightSeconds, 100}},
    };
    for (const Case& test : cases) {
        const Fight fight = Fighter(test.chef).Against(test.foe);
        EXPECT_EQ(fight.Won, test.fight.Won) << test.what;
        EXPECT_NEAR(fight.Seconds, test.fight.Seconds, 1e-9) << test.what;
        EXPECT_NEAR(fight.HealthLeft, test.fight.HealthLeft, 1e-9) << test.what;
    }
    // Two blows a second deal 20, 40 and then the rest at second 2.
    EXPECT_EQ(Fighter(Chef(100, 10), 1).Against(Foe("Coconut", 45, 30)).Seconds, 2)
        << "an extra arm strikes too";
}

World Potager(std::vector<Spawner> spawners) {
    return {.BaseStats = Chef(100, 10),
            .Items = {Knife()},
            .StarterItem = "knife",
            .Islands = {{.Zone = ZoneId::Potager, .Spawners = std::move(spawners)}}};
}

TEST(PacingSimulation, TheNextTierOpensWithTheFirstBossOnOffer) {
    // A quarter of a boss's three respawns a day.
    const Pace pace = Play(Potager({{Foe("Coconut", 1, 0, SpawnRank::Boss), 1}}), 5, 1);
    EXPECT_EQ(pace.Tiers[0].Day, 0);
    // A quarter of three is 0.75 kills a day, so the first comes after about 1.33 days. The
    // simulation moves in steps, which is why a step is the tolerance.
    EXPECT_NEAR(pace.Tiers[1].Day.value(), 1 / (Efficiency * 3), StepDays);
    // With a single island there is no second boss, so later tiers stay without a day.
    EXPECT_FALSE(pace.Tiers[2].Day);
    EXPECT_FALSE(pace.LastBossDay);
}

TEST(PacingSimulation, ABossWaitsUntilTheKillsHaveMadeTheChefStrongEnough) {
    Monster sprout = Foe("Coconut", 1, 0, SpawnRank::Normal);
    // Each kill adds 1 to a damage of 10. 18 * 181 = 3258 falls short of the boss's 3400 and 19 *
    // 181 = 3439 is enough. At a quarter of 12 kills a day, the nine kills take three days.
    sprout.Gains = StatBlock::Of({{Damage, 1}});
    // Felling it within the longest fight, of 181 blows, takes 19 damage: nine kills.
    const Pace pace = Play(Potager({{sprout, 2}, {Foe("Coconut", 3400, 0, SpawnRank::Boss), 1}}), 5, 1);
    EXPECT_NEAR(pace.Tiers[1].Day.value(), 9 / (Efficiency * 12), StepDays);
    EXPECT_NEAR(pace.Tiers[1].SwingDamage, 19 * 1.06, 1e-9) << "the boss's spices buy a level of damage";
}

}  // namespace
}  // namespace pelmora
