/*
 * Checks which zones open as bosses are beaten. Progress is driven along the unlock chain, rebuilt
 * from saved names and watched through its Changed signal. The last test replaces the chain with a
 * requirement of its own.
 */
#include "core/zones/zone_progress.h"

#include <map>

#include <gtest/gtest.h>

#include "core/zones/world_layout.h"

namespace pelmora {

using enum ZoneId;

TEST(ZoneProgress, EachBossOpensTheNextZoneOfTheChain) {
    ZoneProgress progress;
    int reached = 0;
    for (ZoneId boss : WorldLayout::UnlockOrder) {
        // The first zone of the chain is open before any boss is beaten: its index is 0, and so is
        // `reached`.
        for (ZoneId zone : AllZones)
            EXPECT_EQ(progress.IsUnlocked(zone), WorldLayout::UnlockIndex(zone) <= reached) << NameOf(zone);
        EXPECT_EQ(progress.IsFrontierOpen(Potager, Ville), reached >= 1);
        EXPECT_TRUE(progress.RecordBoss(boss));
        ++reached;
    }
}

TEST(ZoneProgress, KeepsOnlyTheSavedNamesThatAreZones) {
    // Letter case is ignored, and "3", the value of Ville, adds no second entry. Export follows
    // the order of the zones, not that of the save.
    const ZoneProgress progress({"VILLE", "potager", "Atlantide", "3", "12"});
    EXPECT_EQ(progress.Export(), (std::vector<std::string>{"Potager", "Ville"}));
    EXPECT_EQ(progress.UnlockedZones(), (std::vector{Potager, Ville, Asie}));
}

TEST(ZoneProgress, AnnouncesOnlyRealChanges) {
    // The steps build on one another: once the forced opening ends, the 2 zones earned in the
    // first step are left.
    const std::pair<void (*)(ZoneProgress&), std::size_t> steps[] = {
        {[](ZoneProgress& progress) { progress.RecordBoss(Potager); }, 2},
        {[](ZoneProgress& progress) { progress.SetForceOpenAll(true); }, 9},
        {[](ZoneProgress& progress) { progress.SetForceOpenAll(false); }, 2},
        {[](ZoneProgress& progress) { progress.DefeatAll(); }, 9},
        {[](ZoneProgress& progress) { progress.Reset(); }, 1}};
    ZoneProgress progress;
    std::vector<std::size_t> announced;
    // The handler reads UnlockedZones during the signal, so the change must be in place before the
    // signal is raised.
    const Connection connection =
        progress.Changed.Connect([&] { announced.push_back(progress.UnlockedZones().size()); });
    for (const auto& [step, openZones] : steps) {
        announced.clear();
        step(progress);
        // The repeat changes nothing and must stay silent, which leaves exactly one entry.
        step(progress);
        EXPECT_EQ(announced, std::vector{openZones});
    }
    progress.RecordBoss(Lave);
    EXPECT_FALSE(progress.RecordBoss(Lave));
}

TEST(ZoneProgress, AnyWholeGroupMeetsARequirement) {
    // The groups are alternatives, and a group counts only when all its bosses are beaten.
    const ZoneRequirement groups = {{Glace, Sable}, {Lave}};
    // The written return type hands out `groups` itself; without it the lambda would return a
    // copy.
    const auto lookup = [&](ZoneId) -> const ZoneRequirement& { return groups; };
    EXPECT_FALSE(ZoneProgress({"Glace"}, lookup).IsUnlocked(Potager));
    EXPECT_TRUE(ZoneProgress({"Glace", "Sable", "Asie"}, lookup).IsUnlocked(Potager));
    EXPECT_TRUE(ZoneProgress({"Lave"}, lookup).IsUnlocked(Potager));

    const std::map<ZoneId, std::string> afterDe = {
        {Potager, "du Potager"}, {Glace, "de la Glace"}, {Sable, "du Désert"}, {Lave, "de la Lave"}};
    const auto nameOf = [&](ZoneId zone) { return afterDe.at(zone); };
    EXPECT_EQ(ZoneProgress::DescribeRequirement(groups, nameOf),
              "Battre les boss de la Glace et du Désert ou le boss de la Lave");
    EXPECT_EQ(ZoneProgress::DescribeRequirement(Ville, nameOf), "Battre le boss du Potager");
    EXPECT_EQ(ZoneProgress::DescribeRequirement(Potager, nameOf), "Ouvert");
}

}  // namespace pelmora
