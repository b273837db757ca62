#include "tests/content/support/walk_sweep.h"

#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/program.h"
#include "game/play/monsters/spawner.h"
#include "game/world/launch/map_launcher.h"
#include "tests/base/support/environment_setting.h"

namespace pelmora {

void PrintTo(const IslandEntry& entry, std::ostream* out);

namespace {

/// Each island alone, on a grid of a metre. A finer one (see docs/walk-sweep.md):
///
///     PELMORA_WALK_SWEEP_CM=25 ctest --preset release -R WalkSweeps -V
class WalkSweeps : public testing::TestWithParam<IslandEntry> {};

TEST_P(WalkSweeps, FindNoPocketThatHoldsTheChef) {
    TestEngine game({.arguments = {"-map", MapLauncher::All()[IndexOf(GetParam().zone)].Arg}});
    game.Start(GameProgram());
    ASSERT_TRUE(
        game.PlayUntil([] { return !Spawner::All().empty() && Spawner::All().back()->AliveCount() > 0; }));

    WalkSweep sweep{.spacing = static_cast<float>(EnvironmentSetting("PELMORA_WALK_SWEEP_CM", 100)) / 100};
    sweep.Run(game);
    std::cout << fmt::format("{}: {} points, {} walks, {} pockets\n", NameOf(GetParam().zone), sweep.points,
                             sweep.walks, sweep.pockets.size());
    EXPECT_GT(sweep.points, 0);
    for (const Pocket& pocket : sweep.pockets)
        ADD_FAILURE() << fmt::format(
            "held at {:.2f}, {:.2f} by {}, walking {:.2f}, {:.2f} from {:.2f}, {:.2f}", pocket.at.x,
            pocket.at.y, fmt::join(pocket.around, ", "), pocket.toward.x, pocket.toward.y, pocket.from.x,
            pocket.from.y);
}

INSTANTIATE_TEST_SUITE_P(All, WalkSweeps, testing::ValuesIn(AllIslands().begin(), AllIslands().end()));

}  // namespace
}  // namespace pelmora
