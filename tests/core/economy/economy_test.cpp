/*
 * Checks the spice upgrades, the diamond wallet and the entitlements to skins and boosters. Each
 * test builds its object from a starting state, follows it through some calls and compares the
 * balance or the exported state. Refused calls must leave no trace, so a RaiseCounter on Changed
 * counts how often listeners were told. Sums near INT64_MAX must stop at the limit.
 */
#include <cstdint>
#include <set>

#include <gtest/gtest.h>

#include "core/economy/entitlements.h"
#include "core/economy/skin_catalog.h"
#include "core/economy/upgrades.h"
#include "core/economy/wallet.h"
#include "tests/core/support/rule_checks.h"

namespace pelmora {

using enum EnemyRankKind;

TEST(Upgrades, TheWholeTreeCanBeBoughtInOrder) {
    const std::map<std::string_view, std::int64_t> totals = {{"degats", 7156},
                                                             {"vitesse_attaque", 4095},
                                                             {"bras3", 400},
                                                             {"bras4", 1500},
                                                             {"assistant", 800},
                                                             {"assistant_force", 13650},
                                                             {"assistant_vitesse", 1790},
                                                             {"vie", 7156},
                                                             {"regen", 2899},
                                                             {"vitesse", 1790},
                                                             {"armure", 4095},
                                                             {"epices", 6411},
                                                             {"butin", 3410}};
    Upgrades upgrades(100'000);
    std::map<std::string_view, std::int64_t> spent;
    // One pass must buy everything, so a node has to come after those it depends on; a locked one
    // would be missing from spent. The totals add up to 55,152, so 100,000 never runs short and
    // Buy stops only at a node's top level.
    for (const UpgradeNode& node : UpgradeTree::Nodes()) {
        const std::int64_t before = upgrades.Spices();
        while (upgrades.Buy(node.Id)) spent[node.Id] = before - upgrades.Spices();
    }
    EXPECT_EQ(spent, totals);
    EXPECT_EQ(upgrades.ExtraArms(), 2);
    EXPECT_TRUE(upgrades.HasPet());
    EXPECT_DOUBLE_EQ(upgrades.StatPercent(StatType::Damage), 0.6);
    EXPECT_DOUBLE_EQ(upgrades.LootBonus(), 0.48);
    EXPECT_DOUBLE_EQ(upgrades.PetDamageShare(), 0.5);
    EXPECT_DOUBLE_EQ(upgrades.PetSpeedMultiplier(), 1.5);
}

TEST(Upgrades, ARefusedPurchaseChangesNothing) {
    // degats costs 20 and then 35, so 54 pays for the first level and leaves 34, one short of the
    // second.
    Upgrades upgrades(54);
    RaiseCounter changes(upgrades.Changed);
    EXPECT_FALSE(upgrades.Buy("vitesse_attaque")) << "locked";
    EXPECT_FALSE(upgrades.Buy("sieste"));
    EXPECT_TRUE(upgrades.Buy("degats"));
    EXPECT_FALSE(upgrades.Buy("degats")) << "one spice short";
    upgrades.Add(-5);
    EXPECT_EQ(upgrades.Spices(), 34);
    EXPECT_EQ(changes.Take(), 1);
}

TEST(Upgrades, RepairsASaveAndNeverOverflows) {
    // Loading raises a negative balance to 0, cuts levels to the node's top (15 to 10, 7 to 1) and
    // leaves out level 0 and unknown ids. bras4 stays even though bras3 is not owned.
    Upgrades upgrades(-40, {{"degats", 15}, {"vie", 0}, {"sieste", 2}, {"bras4", 7}});
    EXPECT_EQ(upgrades.Spices(), 0);
    EXPECT_EQ(upgrades.Export(), (std::map<std::string, int, std::less<>>{{"degats", 10}, {"bras4", 1}}));
    EXPECT_EQ(upgrades.ExtraArms(), 1);
    // The 1 comes first so that adding a drop as large as INT64_MAX would wrap if Add did not stop
    // at the limit.
    upgrades.Add(1);
    upgrades.Add(upgrades.Drop(Boss, 5000));
    EXPECT_EQ(upgrades.Spices(), INT64_MAX);
    EXPECT_EQ(upgrades.Drop(Normal, 1), 1);
}

TEST(Upgrades, DropsCarryTheirFractions) {
    Upgrades upgrades;
    // The fraction cut from one drop is added to the next. Three drops make 38, so each is worth
    // at least 12⅔ and less than 13, and what is left over lifts the Boss drop from 1073 to 1074.
    for (int spices : {12, 13, 13}) EXPECT_EQ(upgrades.Drop(Elite, 3), spices);
    EXPECT_EQ(upgrades.Drop(Boss, 9), 1074);
    EXPECT_EQ(Upgrades().Drop(Boss, 9), 1073);
    EXPECT_EQ(Upgrades().Drop(Elite, -3), 5);
}

TEST(Upgrades, MultipliersStackButAKillAlwaysGivesASpice) {
    Upgrades upgrades(0, {{"epices", 2}});
    upgrades.ExternalSpiceMultiplier = [] { return 0.25; };
    EXPECT_EQ(upgrades.Drop(Normal, 1), 1);
    upgrades.ExternalSpiceMultiplier = [] { return 2; };
    EXPECT_EQ(upgrades.Drop(Elite, 1), 12);
}

TEST(Wallet, NeverGoesNegativeNorWraps) {
    Wallet wallet(-50);
    RaiseCounter changes(wallet.Changed);
    wallet.Add(-5);
    wallet.Add(99);
    // The || reaches the next call only after a false, so a pass means that all three were
    // refused.
    EXPECT_FALSE(wallet.TrySpend(0) || wallet.TrySpend(-1) || wallet.TrySpend(100));
    EXPECT_TRUE(wallet.TrySpend(99));
    EXPECT_EQ(wallet.Diamonds(), 0);
    EXPECT_EQ(changes.Take(), 2);
    wallet.Add(1);
    wallet.Add(INT64_MAX);
    EXPECT_EQ(wallet.Diamonds(), INT64_MAX);
}

TEST(Entitlements, OnlyAnOwnedSkinIsWorn) {
    Entitlements rights({"", "skin_nuit"}, "skin_tablier_rouge");
    RaiseCounter changes(rights.Changed);
    EXPECT_FALSE(rights.EquippedSkin());
    EXPECT_FALSE(rights.Equip("skin_tablier_rouge"));
    for (const char* id : {"", "skin_nuit", "saison_gourmet"}) rights.AddSkin(id);
    EXPECT_EQ(changes.Take(), 1);
    EXPECT_EQ(rights.ExportSkins(), (std::set<std::string, std::less<>>{"saison_gourmet", "skin_nuit"}));

    EXPECT_TRUE(rights.Equip("skin_nuit") && rights.Equip("skin_nuit"));
    EXPECT_EQ(SkinCatalog::NameOf(rights.EquippedSkin().value_or("")), "Chef de nuit");
    EXPECT_TRUE(rights.Equip(""));
    EXPECT_EQ(SkinCatalog::NameOf(rights.EquippedSkin().value_or("")), "Tenue de base");
    EXPECT_EQ(changes.Take(), 3);
}

TEST(Entitlements, ABoosterIsExtendedOnlyWhileItRuns) {
    const Date day{2026, 3, 1};
    // The first activation runs to 13:00. At 12:40 it still runs, so 60 minutes are added to its
    // end, giving 14:00; at 13:30 it is over, so they count from that moment, giving 14:30.
    for (auto [again, expiry] : {std::pair{day.At(12, 40), day.At(14)}, {day.At(13, 30), day.At(14, 30)}}) {
        Entitlements rights;
        rights.ActivateBooster("booster_epices", day.At(12), 60);
        rights.ActivateBooster("booster_epices", again, 60);
        rights.ActivateBooster("booster_epices", again, -60);
        EXPECT_EQ(rights.SpiceMultiplier(expiry - 1), 2);
        EXPECT_EQ(rights.SpiceMultiplier(expiry), 1);
        EXPECT_EQ(rights.BoosterSecondsLeft("booster_epices", expiry + 1), 0);
        EXPECT_EQ(rights.ExportBoosters().at("booster_epices"), expiry);
    }
}

TEST(Entitlements, ExtremeExpiriesDoNotWrap) {
    // Three results would wrap here: INT64_MAX plus an hour, INT64_MAX minus -1000, and INT64_MIN
    // minus 1000, which would turn an ancient booster into a very long one.
    Entitlements rights({}, std::nullopt, {{"endless", INT64_MAX}, {"ancient", INT64_MIN}});
    rights.ActivateBooster("endless", 1000, 60);
    EXPECT_EQ(rights.BoosterSecondsLeft("endless", -1000), INT64_MAX);
    EXPECT_EQ(rights.BoosterSecondsLeft("ancient", 1000), 0);
}

}  // namespace pelmora
