#include "content/islands/islands.h"

#include <set>

#include <gtest/gtest.h>

#include "content/monsters/bestiary.h"
#include "content/program.h"
#include "content/world/island.h"
#include "content/world/island_builder.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/play/monsters/spawner.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/zone_space.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

void PrintTo(const IslandEntry& entry, std::ostream* out) {
    *out << NameOf(entry.zone);
}

namespace {

std::string FirstHitAt(Vec2 point) {
    const auto hit = Physics::Raycast(AtHeight(point, 60), Axis::Down, 70);
    return hit ? hit->collider->Object().Name() : "nothing";
}

/// Plays each island alone.
class Islands : public testing::TestWithParam<IslandEntry> {
protected:
    Islands() { _engine.Start(GameProgram()); }

    TestEngine _engine{{.arguments = {"-map", MapLauncher::All()[IndexOf(GetParam().zone)].Arg}}};
    const Island _island = GetParam().describe();
};

TEST_P(Islands, KeepToTheRulesOfEveryZone) {
    ASSERT_TRUE(_engine.PlayUntil([] { return Spawner::All().back()->AliveCount() > 0; }));
    for (const MonsterLook& look : RosterOf(_island.zone))
        EXPECT_GT(std::ranges::count(_island.spawners, look.record, &SpawnerPlan::record), 0) << look.record;
    for (const Handle<Spawner>& spawner : Spawner::All())
        EXPECT_TRUE(Navigation::NearestPoint(spawner->Position(), spawner->radius)) << spawner->ChargeKey();

    for (const Side side : AllSides) {
        for (float outward = 0; outward < 30 && WorldLayout::Neighbor(_island.zone, side); outward += 0.5f) {
            const Vec2 point = OnSide(side, outward);
            EXPECT_TRUE(Navigation::NearestPoint(AtHeight(point, 0), 0.4f))
                << FirstHitAt(point) << " blocks " << point.x << ", " << point.y;
        }
        for (float along = -31; along < 32; ++along)
            EXPECT_TRUE(FirstHitAt(OnSide(side, 31.5f, along)).starts_with("Limite"))
                << NameOf(side) << along;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Islands, testing::ValuesIn(AllIslands().begin(), AllIslands().end()));

Island LavaRiver() {
    return {.zone = ZoneId::Lave,
            .terrain = {
                .waters = {{.track = {{{-28, 9}, {28, 9}}, 3}, .liquid = Liquid::Lava, .wadeable = false}},
                .crossings = {{{-2, 6}, {2, 12}}}}};
}

TEST(IslandBuilder, WallsOffWhatCannotBeWadedAndKeepsItsCrossingLevel) {
    TestEngine engine;
    engine.Start({.scenes = {{"Lave", [](Scene&) { return BuildIsland(LavaRiver); }}}});

    EXPECT_EQ(FirstHitAt({10.3f, 9}), "Berge");
    EXPECT_NEAR(Physics::Raycast({0, 60, 9}, Axis::Down, 70).value().point.y, 0, 0.01f);
    EXPECT_TRUE(Navigation::NearestPoint({0, 0, 9}, 0.3f));
}

TEST(Spawners, ShareNoKeyAndGiveEachIslandTheBossThatTheMapNames) {
    TestEngine engine;
    std::set<RespawnKey> keys;
    for (const IslandEntry& entry : AllIslands()) {
        std::vector<std::string> bosses;
        for (const SpawnerPlan& plan : entry.describe().spawners) {
            const Ref<const EnemyDefinition> kind = MonsterNamed(plan.record);
            EXPECT_EQ(plan.key == RespawnKey::None, kind->rank == EnemyRank::Normal) << plan.record;
            EXPECT_TRUE(plan.key == RespawnKey::None || keys.insert(plan.key).second) << plan.record;
            if (kind->rank == EnemyRank::Boss) bosses.push_back(kind->displayName);
        }
        EXPECT_EQ(bosses, std::vector{std::string(ZoneSpace::BossName(entry.zone))});
    }
}

constexpr Prop Stone{.model = {"stone"}, .radius = 0.5f, .solid = true};

TEST(Layout, ScattersSolidPropsApartAndOutOfTheWay) {
    const Terrain terrain{.paths = {{{{-20, -10}, {20, -10}}, 2}},
                          .waters = {{.track = {{{-20, 9}, {20, 9}}, 3}}}};
    Layout layout(ZoneId::Potager, terrain, {{{15, 20}, 4}});
    layout.Scatter({.props = {&Stone}, .count = 500, .scale = {1, 1}});

    ASSERT_EQ(layout.Props().size(), 500u);
    for (const PlacedProp& stone : layout.Props()) {
        const Vec2 at = XZ(stone.position), away = glm::abs(at);
        EXPECT_GE(Distance(at, {15, 20}), 4.5f);
        EXPECT_GE(std::min(terrain.DistanceToPath(at), terrain.DistanceToWater(at)), 0.5f);
        EXPECT_GE(std::min(away.x, away.y), std::max(away.x, away.y) > 20 ? 7.5f : 1.5f);
        EXPECT_EQ(std::ranges::count_if(layout.Props(),
                                        [&](const PlacedProp& other) { return other.Distance(at) < 0.5f; }),
                  1);
    }
}

}  // namespace
}  // namespace pelmora
