#include "tests/content/support/walk_sweep.h"

#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/program.h"
#include "core/zones/world_layout.h"
#include "game/play/monsters/spawner.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/world_manager.h"
#include "tests/base/support/environment_setting.h"

namespace pelmora {

void PrintTo(const IslandEntry& entry, std::ostream* out);

namespace {

/// Each island, on a grid of a metre: alone in the suite, and in the world on demand. A finer grid (see
/// docs/walk-sweep.md):
///
///     PELMORA_WALK_SWEEP_CM=25 ctest --preset release -R WalkSweeps -V
class WalkSweeps : public testing::TestWithParam<IslandEntry> {
protected:
    static std::string Arg() { return std::string(MapLauncher::All()[IndexOf(GetParam().zone)].Arg); }

    /// What it reports is in the island's own metres.
    static void Sweep(TestEngine& game, Vec2 origin, std::string_view where) {
        const float spacing = static_cast<float>(EnvironmentSetting("PELMORA_WALK_SWEEP_CM", 100)) / 100;
        WalkSweep sweep{.spacing = spacing, .area = {origin + Vec2(-29.5f), origin + Vec2(29.5f)}};
        sweep.Run(game);
        std::cout << fmt::format("{} {}: {} points, {} walks, {} pockets\n", NameOf(GetParam().zone), where,
                                 sweep.points, sweep.walks, sweep.pockets.size());
        EXPECT_GT(sweep.points, 0);
        for (const Pocket& pocket : sweep.pockets) {
            const Vec2 at = pocket.at - origin, from = pocket.from - origin;
            ADD_FAILURE() << fmt::format(
                "held at {:.2f}, {:.2f} by {}, walking {:.2f}, {:.2f} from {:.2f}, {:.2f}", at.x, at.y,
                fmt::join(pocket.around, ", "), pocket.toward.x, pocket.toward.y, from.x, from.y);
        }
    }
};

TEST_P(WalkSweeps, FindNoPocketThatHoldsTheChef) {
    TestEngine game({.arguments = {"-map", Arg()}});
    game.Start(GameProgram());
    ASSERT_TRUE(
        game.PlayUntil([] { return !Spawner::All().empty() && Spawner::All().back()->AliveCount() > 0; }));
    Sweep(game, {}, "alone");
}

/// With every frontier open, the fences between the islands are gone, and so is the low decor along them. It
/// takes some 30 s an island:
///
///     PELMORA_WALK_SWEEP_WORLD=1 ctest --preset release -R WalkSweeps -V
TEST_P(WalkSweeps, FindNoPocketInTheOpenWorld) {
    if (EnvironmentSetting("PELMORA_WALK_SWEEP_WORLD", 0) == 0)
        GTEST_SKIP() << "PELMORA_WALK_SWEEP_WORLD is unset";
    const ZoneId zone = GetParam().zone;
    TestEngine game({.arguments = {"-world-start", Arg(), "-world-unlock"}});
    game.Start(GameProgram());
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            const Handle<WorldManager> world = WorldManager::Instance();
            return world && world->Ready() && world->CurrentZone() == zone && world->IsReady(zone);
        },
        60));
    const GroundPoint origin = WorldLayout::Origin(zone);
    Sweep(game, {origin.x, origin.z}, "in the open world");
}

INSTANTIATE_TEST_SUITE_P(All, WalkSweeps, testing::ValuesIn(AllIslands().begin(), AllIslands().end()));

}  // namespace
}  // namespace pelmora
