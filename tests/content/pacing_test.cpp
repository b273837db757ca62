#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/items/items.h"
#include "content/monsters/bestiary.h"
#include "content/world/island.h"
#include "core/balance/pacing_simulation.h"
#include "game/play/data/piece_factory.h"
#include "game/play/monsters/zone_loot.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using namespace PacingSimulation;

PacingSimulation::Monster KindOf(const EnemyDefinition& record, ZoneId zone) {
    const GroundPoint middle = WorldLayout::Origin(zone);
    return {.Name = record.name,
            .Rank = record.rank,
            .Health = record.maxHealth,
            .Damage = record.contactDamage,
            .AttackInterval = record.attackInterval,
            .Gains = record.Gains(),
            .Tier = record.Tier(),
            .Drops = ZoneLoot::IdsFor({middle.x, 0, middle.z}, record),
            .DropChance = record.dropChance};
}

/// The game's own records: its items and base stats, and every spawner of every island.
World RealWorld() {
    const ItemRecords& items = GameItems();
    World world{.BaseStats = items.baseStats.ToBlock(), .StarterItem = items.starterItem};
    for (const ItemAsset& item : items.items) world.Items.push_back(item.ToCore());
    for (const ItemAsset& variant : PieceFactory::Build(items.items)) world.Items.push_back(variant.ToCore());
    for (const IslandEntry& entry : AllIslands()) {
        PacingSimulation::Island& island =
            world.Islands.emplace_back(PacingSimulation::Island{.Zone = entry.zone});
        for (const SpawnerPlan& plan : entry.describe().spawners)
            island.Spawners.push_back({KindOf(*MonsterNamed(plan.record), entry.zone), plan.count});
    }
    return world;
}

/// A player who spends no diamonds and eats a quarter of each day's monsters opens every tier from the
/// second on between half and twice its target day, and eats the last boss; whatever his luck with drops and
/// critical hits. The day tables are printed for reading.
TEST(Pacing, EveryTierOpensNearItsTargetDayAndTheLastBossFalls) {
    TestEngine engine;
    constexpr double LastDay = 3 * BalanceCurve::TargetDays.back();
    const World world = RealWorld();
    for (const std::int32_t seed : {1, 2, 3}) {
        const Pace pace = Play(world, LastDay, seed);
        std::cout << "Luck " << seed << ":\n" << Table(pace);
        std::ostringstream wrong;
        for (int tier = 2; tier <= BalanceCurve::TierCount; ++tier) {
            const double target = BalanceCurve::TargetDays[BalanceCurve::TierIndex(tier)];
            const std::optional<double> day = pace.Tiers[BalanceCurve::TierIndex(tier)].Day;
            if (day && *day >= target / 2 && *day <= target * 2) continue;
            wrong << "tier " << tier << " opens on day " << (day ? std::to_string(*day) : "never")
                  << ", its target is day " << target << '\n';
        }
        EXPECT_TRUE(wrong.str().empty()) << "luck " << seed << ":\n" << wrong.str() << Table(pace);
        EXPECT_TRUE(pace.LastBossDay) << "luck " << seed << ": the last boss still stands on day " << LastDay;
    }
}

}  // namespace
}  // namespace pelmora
