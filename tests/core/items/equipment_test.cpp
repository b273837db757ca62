/*
 * Follows an Equipment object through loading, granting, wearing and fighting with a small test
 * catalogue. Gear builds that object from owned levels, worn ids and seen ids, as a save would
 * give them, with knife as the starter. Later calls change its state, and the tests read back the
 * exported maps, the signals raised and the sums for bonus, hits and abilities. A closed slot can
 * still hold an item, so what is kept and what counts may differ.
 */
#include "core/items/equipment.h"

#include <climits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/core/support/rule_checks.h"

namespace pelmora {

namespace {

using enum EquipmentSlot;
using Ids = std::vector<std::string>;
using Owned = std::map<std::string, int>;
using Levels = std::map<std::string, int, std::less<>>;
using Seen = std::set<std::string, std::less<>>;
using Worn = std::map<std::string, std::string>;

ItemDefinition Piece(std::string id, EquipmentSlot slot, Rarity rarity, Ability ability, double damage) {
    // The last argument turns evolution off, so a piece's damage is its level times the value
    // given here.
    return {std::move(id), "", slot, StatBlock::Of({{StatType::Damage, damage}}), rarity, ability, false};
}

Equipment Gear(const Owned& owned = {}, const Worn& worn = {}, const std::optional<Ids>& seen = {}) {
    // Weapon damages of 1, 10, 100 and 1000 show in a sum which weapons counted and at what level:
    // 21 is knife once and whisk twice.
    return {{Piece("knife", Weapon, Rarity::Common, Ability::Crit, 1),
             Piece("whisk", Weapon, Rarity::Common, Ability::Bleed, 10),
             Piece("pin", Weapon, Rarity::Common, Ability::LifeSteal, 100),
             Piece("cleaver", Weapon, Rarity::Rare, Ability::Crit, 1000),
             Piece("cap", Head, Rarity::Common, Ability::Appetite, 1),
             Piece("crown", Head, Rarity::Epic, Ability::Appetite, 5),
             Piece("apron", Body, Rarity::Common, Ability::ThickSkin, 0)},
            "knife",
            owned,
            worn,
            seen};
}

}  // namespace

TEST(Equipment, ANewGameWearsTheStarter) {
    const Equipment gear = Gear({}, {}, Ids{});
    EXPECT_EQ(gear.OwnedLevels(), (Levels{{"knife", 1}}));
    EXPECT_EQ(gear.EquippedIds(), (Worn{{"Weapon", "knife"}}));
    EXPECT_FALSE(gear.AnyNew());
    EXPECT_EQ(RefusalOf([] { Equipment({}, "spoon"); }), "starterId: Objet de départ inconnu : spoon");
}

TEST(Equipment, ALaterDefinitionReplacesAnEarlierOneInPlace) {
    const Equipment gear({Piece("b", Weapon, Rarity::Common, Ability::None, 1),
                          Piece("a", Head, Rarity::Common, Ability::None, 1),
                          Piece("b", Weapon, Rarity::Epic, Ability::None, 1)},
                         "b");
    ASSERT_EQ(gear.Catalog().size(), 2u);
    EXPECT_EQ(gear.Catalog().front().Rarity(), Rarity::Epic);
}

TEST(Equipment, DropsWhatASaveCannotHold) {
    // Each entry fails for its own reason: spoon is not in the catalogue, cap and apron have no
    // positive level, weapon is not a slot name, whisk is no Head piece, pin is not owned, and the
    // off hand may not repeat the main hand's knife. An arm may repeat it, so Arm3 stays.
    const Equipment gear =
        Gear({{"spoon", 4}, {"cap", 0}, {"apron", -2}, {"whisk", 3}}, {{"weapon", "whisk"},
                                                                       {"Head", "whisk"},
                                                                       {"Body", "apron"},
                                                                       {"OffHand", "knife"},
                                                                       {"Arm3", "knife"},
                                                                       {"Arm4", "pin"}});
    EXPECT_EQ(gear.OwnedLevels(), (Levels{{"knife", 1}, {"whisk", 3}}));
    EXPECT_EQ(gear.EquippedIds(), (Worn{{"Weapon", "knife"}, {"Arm3", "knife"}}));
}

TEST(Equipment, AClosedSlotHidesItsItemButKeepsIt) {
    Equipment gear = Gear({{"whisk", 2}, {"pin", 1}}, {{"OffHand", "whisk"}, {"Arm4", "pin"}});
    RaiseCounter changes(gear.Changed);
    // Clearing a locked off hand does nothing, which is why whisk still counts for 20 at the end.
    gear.ClearOffHand();
    gear.SetExtraArms(1);
    EXPECT_FALSE(gear.EquippedIn(OffHand) || gear.EquippedIn(Arm4));
    EXPECT_EQ(gear.Bonus()[StatType::Damage], 1);

    // Three calls change something: SetExtraArms(1), the first unlock, and SetExtraArms(5), which
    // is held to 2. The repeated unlock and SetExtraArms(2) raise nothing.
    gear.SetSecondWeaponUnlocked(true);
    gear.SetSecondWeaponUnlocked(true);
    gear.SetExtraArms(5);
    gear.SetExtraArms(2);
    EXPECT_EQ(changes.Take(), 3);
    EXPECT_EQ(gear.EquippedIn(Arm4), "pin");
    EXPECT_EQ(gear.Bonus()[StatType::Damage], 21) << "the off hand counts, an extra arm does not";
}

TEST(Equipment, TheTwoHandsSwapWeapons) {
    Equipment gear = Gear({{"whisk", 1}, {"cap", 1}});
    EXPECT_FALSE(gear.EquipOffHand("whisk")) << "still locked";
    gear.SetSecondWeaponUnlocked(true);
    RaiseCounter changes(gear.Changed);
    EXPECT_FALSE(gear.EquipOffHand("knife")) << "the main hand would be left empty";
    EXPECT_FALSE(gear.EquipOffHand("cap") || gear.EquipOffHand("pin") || gear.Equip("pin"));
    EXPECT_TRUE(gear.Equip("knife"));
    EXPECT_EQ(changes.Take(), 0);

    EXPECT_TRUE(gear.EquipOffHand("whisk"));
    // Wearing the other hand's weapon swaps the two, so neither hand loses its item. With the off
    // hand empty there was nothing to swap back, hence the refusal of knife above.
    EXPECT_TRUE(gear.Equip(*gear.EquippedIn(OffHand)));
    EXPECT_EQ(gear.EquippedIds(), (Worn{{"Weapon", "whisk"}, {"OffHand", "knife"}}));
    EXPECT_TRUE(gear.EquipOffHand(*gear.EquippedIn(Weapon)));
    EXPECT_EQ(gear.EquippedIds(), (Worn{{"Weapon", "knife"}, {"OffHand", "whisk"}}));
    gear.ClearOffHand();
    EXPECT_FALSE(gear.EquippedIn(OffHand));
    EXPECT_EQ(changes.Take(), 4);
}

TEST(Equipment, AnOpenArmTakesAnyOwnedWeapon) {
    Equipment gear = Gear({{"cap", 1}});
    gear.SetExtraArms(1);
    RaiseCounter changes(gear.Changed);
    // One extra arm opens Arm3 only, cap is no weapon, and Weapon is not an arm slot.
    EXPECT_FALSE(gear.EquipArm(Arm4, "knife") || gear.EquipArm(Arm3, "cap") ||
                 gear.EquipArm(Weapon, "knife"));
    EXPECT_TRUE(gear.EquipArm(Arm3, "knife") && gear.EquipArm(Arm3, "knife"));
    EXPECT_EQ(changes.Take(), 1);
    gear.ClearArm(Arm3);
    gear.ClearArm(Arm3);
    EXPECT_EQ(changes.Take(), 1);
}

TEST(Equipment, AGrantIsAnnouncedInOrder) {
    Equipment gear = Gear();
    Ids heard;
    // The listeners connect in the reverse of the expected order, so the order heard is the one in
    // which Grant raises its signals.
    const Connection listeners[] = {
        gear.SeenChanged.Connect([&] { heard.push_back("seen"); }),
        gear.CopiesGranted.Connect([&](const std::string& id, int added, int before) {
            heard.push_back(fmt::format("{} {}+{}", id, before, added));
        }),
        gear.Granted.Connect(
            [&](const std::string& id, int total) { heard.push_back(fmt::format("{} {}", id, total)); }),
        gear.Changed.Connect([&] { heard.push_back("changed"); }),
    };
    gear.Grant("cap", 3);
    EXPECT_EQ(gear.Grant("cap", 2), 5);
    EXPECT_EQ(heard, (Ids{"changed", "cap 3", "cap 0+3", "seen", "changed", "cap 5", "cap 3+2"}));

    EXPECT_EQ(gear.Grant("cap", INT_MAX), INT_MAX);
    // Both arguments are bad, so the message shows that the id is checked first.
    EXPECT_EQ(RefusalOf([&] { gear.Grant("spoon", 0); }), "id: Objet inconnu : spoon");
    EXPECT_EQ(RefusalOf([&] { gear.Grant("cap", 0); }), "copies: au moins une copie");
}

TEST(Equipment, AFirstCopyIsWornOnlyIfRarerAndNoWeaker) {
    // Three crowns are granted but only one is weighed: its 5 damage matches five caps and loses
    // to six, where three crowns would make 15. Further down, pin is stronger than knife yet no
    // rarer, so it is not worn.
    for (auto [caps, worn] : {std::pair{0, "crown"}, {5, "crown"}, {6, "cap"}}) {
        Equipment gear = Gear({{"cap", caps}}, {{"Head", "cap"}});
        gear.Grant("crown", 3);
        EXPECT_EQ(gear.EquippedIn(Head), worn) << caps;
    }
    Equipment gear = Gear();
    gear.Grant("pin", 1);
    EXPECT_EQ(gear.EquippedIn(Weapon), "knife");
}

TEST(Equipment, AnItemIsNewUntilSeen) {
    EXPECT_FALSE(Gear({{"cap", 1}}).AnyNew()) << "a save from before the badges";

    // A first copy is new even if the save listed the id as seen. spoon is unknown to the
    // catalogue yet stays in the seen list, while marking crown, which is not owned, does nothing.
    Equipment gear = Gear({}, {}, Ids{"cap", "spoon"});
    gear.Grant("cap", 1);
    EXPECT_TRUE(gear.IsNew("cap") && gear.AnyNew());
    RaiseCounter changes(gear.SeenChanged);
    for (const char* id : {"cap", "cap", "crown"}) gear.MarkSeen(id);
    EXPECT_EQ(changes.Take(), 1);
    EXPECT_EQ(gear.SeenIds(), (Seen{"cap", "knife", "spoon"}));
}

TEST(Equipment, ExtraArmsTakeTheBestIdleWeapons) {
    EXPECT_EQ(Gear().ExtraWeapons(2), (Ids{"knife", "knife"}));
    EXPECT_EQ(Gear().ExtraWeapons(-1), Ids{});
    // The rank is rarity, then level, not damage: cleaver leads with one copy, and pin beats whisk
    // 9 to 2. At equal levels whisk comes before pin although it hits for less.
    EXPECT_EQ(Gear({{"whisk", 2}, {"pin", 9}, {"cleaver", 1}}).ExtraWeapons(3),
              (Ids{"cleaver", "pin", "whisk"}));
    EXPECT_EQ(Gear({{"whisk", 2}, {"pin", 2}}).ExtraWeapons(2), (Ids{"whisk", "pin"}))
        << "ties keep the catalogue's order";

    const Equipment chosen = Gear({{"whisk", 1}, {"cleaver", 1}}, {{"Arm4", "cleaver"}});
    // Arm4 keeps its chosen cleaver and Arm3 gets the best of the rest. With a single arm Arm4 is
    // closed, so cleaver is idle again and goes to Arm3.
    EXPECT_EQ(chosen.ExtraWeapons(2), (Ids{"whisk", "cleaver"}));
    EXPECT_EQ(chosen.ExtraWeapons(1), Ids{"cleaver"});
}

TEST(Equipment, AnArmHitsWithItsOwnWeaponInPlaceOfTheMainOne) {
    const Equipment gear = Gear({{"whisk", 3}, {"cleaver", 1}}, {{"Weapon", "whisk"}});
    // whisk at level 3 accounts for 30 of the 50, so an arm hits for 50 - 30 plus its own bonus:
    // 1020 with cleaver, 21 with knife.
    for (auto [arm, hit] : {std::pair{"cleaver", 1000 + 50 - 30}, {"knife", 1 + 50 - 30}, {"spoon", 50}}) {
        EXPECT_DOUBLE_EQ(gear.ArmHit(50, arm), hit) << arm;
    }
    EXPECT_EQ(gear.ArmWeapon("spoon")->Id(), "whisk") << "an unknown weapon swings as the main one";
    EXPECT_EQ(Gear({{"cleaver", 1}}, {{"Weapon", "cleaver"}}).ArmHit(50, "knife"), 1) << "never below 1";
}

TEST(Equipment, AWeaponsAbilityCountsOnceForEachHand) {
    Equipment gear = Gear({{"whisk", 1}, {"crown", 1}, {"apron", 1}},
                          {{"OffHand", "whisk"}, {"Head", "crown"}, {"Body", "apron"}});
    EXPECT_EQ(gear.Abilities(0).BleedShare(), 0);
    gear.SetSecondWeaponUnlocked(true);
    const AbilityTotals totals = gear.Abilities(2);
    // No weapon is idle, so knife fills both arms and its 0.08 counts three times; whisk counts
    // once, in the off hand.
    EXPECT_DOUBLE_EQ(totals.CritChance(), 0.24);
    EXPECT_DOUBLE_EQ(totals.BleedShare(), 0.04);
    EXPECT_DOUBLE_EQ(totals.LifeStealShare(), 0);
    EXPECT_DOUBLE_EQ(totals.SpiceBonus(), 0.10);
    EXPECT_DOUBLE_EQ(totals.DamageTakenFactor(), 0.98);
}

}  // namespace pelmora
