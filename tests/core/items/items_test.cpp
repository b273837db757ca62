/*
 * Checks the rules behind items: definitions, evolution by copies, ability texts and caps, loot
 * rolls and the catalogue of zone pieces. Copies are the thread between them: a drop gives some,
 * their number sets the evolution, and the evolution decides how much a further copy adds to the
 * bonus. The expected values are thresholds and sums, so a changed factor shows up here as a
 * different number.
 */
#include <climits>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/items/abilities.h"
#include "core/items/evolution_rules.h"
#include "core/items/item_definition.h"
#include "core/items/loot_roll.h"
#include "core/items/piece_catalog.h"
#include "tests/core/support/rule_checks.h"

namespace pelmora {

using enum Rarity;

namespace {

ItemDefinition Blade(std::string id, double damage, bool evolves) {
    return {std::move(id), "Lame", EquipmentSlot::Weapon, StatBlock::Of({{StatType::Damage, damage}}), Common,
            Ability::None, evolves};
}

}  // namespace

TEST(ItemDefinition, RefusesAnEmptyIdThenANegativeBonus) {
    // The first call breaks both rules and reports only the id, so that check comes first.
    EXPECT_EQ(RefusalOf([] { Blade("", -1, true); }), "id: Identifiant vide.");
    EXPECT_EQ(RefusalOf([] { Blade("a", -0.5, true); }), "perLevel: Bonus absent ou négatif.");
}

TEST(ItemDefinition, LaterCopiesCountForMoreOnlyIfItEvolves) {
    const ItemDefinition plain = Blade("plain", 2, false);
    const ItemDefinition evolving = Blade("evolving", 2, true);
    EXPECT_EQ(plain.BonusAt(100)[StatType::Damage], 200);
    EXPECT_EQ(plain.BonusAt(-3), StatBlock());
    EXPECT_EQ(plain.EvolutionOf(10000), 0);
    // Copy 61 is the first of the second band and worth 1.6 copies, hence 2 × 1.6. After INT_MAX
    // the next level does not fit in an int, and the gain must still not turn negative.
    EXPECT_NEAR(ItemComparison::NextCopyGain(evolving, 60)[StatType::Damage], 3.2, 1e-9);
    EXPECT_FALSE(ItemComparison::NextCopyGain(evolving, INT_MAX).HasNegative());
    EXPECT_EQ(ItemComparison::Delta(plain, 1, &evolving, 5)[StatType::Damage], -8);
    EXPECT_EQ(ItemComparison::Delta(plain, 3, nullptr, 5), plain.BonusAt(3));
}

TEST(EvolutionRules, ThresholdsRiseWithRarity) {
    using namespace EvolutionRules;
    // second and last are the total copies at which evolutions 2 and 15 begin; for Common, 60 for
    // the first and 81 more give 141. Asking for evolution 20 gives the total for 15.
    for (auto [rarity, second, last] : {std::tuple{Common, 141, 15292},
                                        {Uncommon, 165, 17839},
                                        {Rare, 212, 22932},
                                        {Epic, 282, 30576},
                                        {Legendary, 400, 43313}}) {
        EXPECT_EQ(EvolutionOf(rarity, second - 1), 1);
        EXPECT_EQ(EvolutionOf(rarity, second), 2);
        EXPECT_EQ(EvolutionOf(rarity, last), 15);
        EXPECT_EQ(CumulativeCopies(rarity, 20), last);
    }
    EXPECT_EQ(Progress(Common, -5), (EvolutionProgress{0, 60}));
    // 100 copies are 60 for the first evolution and 40 of the 81 for the next. Past the last
    // evolution both numbers are 0.
    EXPECT_EQ(Progress(Common, 100), (EvolutionProgress{40, 81}));
    EXPECT_EQ(Progress(Common, 20000), (EvolutionProgress{0, 0}));
    for (int step : {0, 16})
        EXPECT_EQ(RefusalOf([&] { CopiesFor(Common, step); }), "evolution: évolution de 1 à 15");
}

TEST(EvolutionRules, EachBandIsWorthMoreAndTheLastIsOpen) {
    using EvolutionRules::BonusMultiplier;
    // Each evolution makes a further copy worth 1.6 times as much: 142 copies are 60 + 81 × 1.6 +
    // 1 × 2.56 = 192.16. Beyond the last threshold a copy stays at 1.6 to the power 15, about
    // 1152.92.
    for (auto [copies, worth] : {std::pair{-1, 0.0}, {60, 60}, {61, 61.6}, {142, 192.16}, {300, 671.904}}) {
        EXPECT_NEAR(BonusMultiplier(Common, copies), worth, 1e-9) << copies;
    }
    EXPECT_NEAR(BonusMultiplier(Common, 100001) - BonusMultiplier(Common, 100000), 1152.9215, 1e-3);
}

TEST(Abilities, AreDescribedByRarity) {
    using AbilityRules::Describe;
    EXPECT_EQ(Describe(Ability::Crit, Common), "Coup critique : 8 % de chances de doubler un coup");
    EXPECT_EQ(Describe(Ability::LifeSteal, Uncommon), "Vol de vie : rend 2 % des dégâts en PV");
    EXPECT_EQ(Describe(Ability::Bleed, Rare), "Saignement : deux fois 8 % du coup juste après");
    EXPECT_EQ(Describe(Ability::Appetite, Epic), "Appétit : 10 % d'épices en plus");
    EXPECT_EQ(Describe(Ability::ThickSkin, Legendary), "Peau dure : 6 % de dégâts reçus en moins");
    EXPECT_EQ(Describe(Ability::None, Epic), "");
    EXPECT_EQ(AbilityRules::Percent(0.125), "12 %");
}

TEST(Abilities, TotalsAreCapped) {
    // Crit stops at 0.75 and life steal at 0.25, bleed and spices pass unchanged here, and the
    // damage factor has a floor of 0.5 instead.
    const AbilityTotals totals(0.9, 0.3, 0.5, 0.2, 0.4);
    EXPECT_EQ((std::array{totals.CritChance(), totals.LifeStealShare(), totals.BleedShare(),
                          totals.SpiceBonus(), totals.DamageTakenFactor()}),
              (std::array{0.75, 0.25, 0.5, 0.2, 0.5}));
}

TEST(LootRoll, OneRollDecidesWhetherAndTheOtherWhat) {
    const std::vector<std::string> ids = {"a", "b", "c", "d"};
    // A drop needs a roll strictly below the chance, except that chance 1 drops even on a roll of
    // 1. The second roll spreads evenly over the list, 0.25 of four ids being b, and a roll of
    // exactly 1 is held to the last id.
    for (auto [chance, whether, what, drop] : {std::tuple{0.3, 0.3, 0.0, "nothing"},
                                               {0.3, 0.29, 0.25, "b"},
                                               {0, 0, 0, "nothing"},
                                               {1, 1, 0.999, "d"},
                                               {1, 0, 1, "d"}}) {
        EXPECT_EQ(LootRoll::Pick(ids, chance, whether, what).value_or("nothing"), drop);
    }
    EXPECT_FALSE(LootRoll::Pick({}, 1, 0, 0));
}

TEST(PieceCatalog, KeepsTheIdsThatSavesHold) {
    std::string ids;
    // The joined string fixes the order as well as the spelling, zone by zone in groups of four.
    for (const PieceVariant& variant : PieceCatalog::Variants()) ids += variant.Id + " ";
    EXPECT_EQ(ids,
              "rouleau_z4 attendrisseur_z4 toque_z4 tablier_z4 "
              "couteau_chef_z5 fouet_z5 toque_doree_z5 veste_chef_z5 "
              "hachoir_z6 couteau_cuisine_z6 casque_marmite_z6 planche_plastron_z6 "
              "attendrisseur_z7 rouleau_z7 toque_z7 tablier_z7 "
              "fouet_z8 couteau_chef_z8 toque_doree_z8 veste_chef_z8 "
              "couteau_cuisine_z9 hachoir_z9 casque_marmite_z9 planche_plastron_z9 ");
    EXPECT_TRUE(PieceCatalog::VariantsOf(ZoneId::Asie).empty());
    ASSERT_EQ(PieceCatalog::VariantsOf(ZoneId::Glace).size(), 4u);
    EXPECT_EQ(PieceCatalog::VariantsOf(ZoneId::Glace).back().Id, "veste_chef_z5");
}

TEST(PieceCatalog, AVariantTakesItsStrengthAndNameFromItsZone) {
    // A variant has its own ability: rouleau_z4 has Crit where plain rouleau has LifeSteal. Armor
    // is scaled apart from Regen and grows far less: 0.3096 against 32.4 for planche_plastron_z9.
    for (auto [id, ability, suffix, scale, armor] :
         {std::tuple{"rouleau_z4", Ability::Crit, "des bois", 1.7602, 0.026},
          {"fouet_z5", Ability::Bleed, "givré", 2.6452, 0.09316},
          {"casque_marmite_z6", Ability::Appetite, "sucré", 11.322, 0.09316},
          {"toque_z7", Ability::Appetite, "maudite", 16.852, 0.19888},
          {"planche_plastron_z9", Ability::ThickSkin, "ardente", 32.4, 0.3096}}) {
        const PieceVariant* variant = PieceCatalog::Variant(id);
        ASSERT_TRUE(variant) << id;
        EXPECT_EQ(PieceCatalog::AbilityOf(id), ability) << id;
        EXPECT_EQ(variant->Suffix, suffix);
        EXPECT_NEAR(variant->ScaleFor(StatType::Regen), scale, 1e-9) << id;
        EXPECT_NEAR(variant->ScaleFor(StatType::Armor), armor, 1e-9) << id;
    }
    EXPECT_EQ(PieceCatalog::AbilityOf("rouleau"), Ability::LifeSteal);
    EXPECT_EQ(PieceCatalog::AbilityOf("louche"), Ability::None);
}

TEST(PieceCatalog, OnlyVariantsDropInNumbers) {
    for (auto [rank, copies] :
         {std::pair{SpawnRank::Normal, 3}, {SpawnRank::Elite, 10}, {SpawnRank::Boss, 25}}) {
        EXPECT_EQ(PieceCatalog::CopiesPerDrop("hachoir_z6", rank), copies);
        EXPECT_EQ(PieceCatalog::CopiesPerDrop("hachoir", rank), 1);
    }
}

}  // namespace pelmora
