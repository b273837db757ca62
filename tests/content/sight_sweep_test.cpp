#include "tests/content/support/sight_sweep.h"

#include <iostream>

#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/program.h"
#include "game/play/chef/player_vitals.h"
#include "game/world/world_manager.h"
#include "tests/base/support/environment_setting.h"

namespace pelmora {
namespace {

/// On every island, seen from the play camera, no drawn decor hides the chef wherever he stands. The suite
/// stands him every 8 m; the full sweep, every 2 m, takes about a minute, and a finer one may go down to a
/// fraction of a metre:
///
///     PELMORA_SIGHT_SPACING=2 build/release/content_tests --gtest_filter='*SightSweepTest*'
///     PELMORA_SIGHT_SPACING=0.5 build/release/content_tests --gtest_filter='*SightSweepTest*Foret'
class SightSweepTest : public testing::TestWithParam<IslandEntry> {};

TEST_P(SightSweepTest, NoDecorHidesTheChef) {
    const ZoneId zone = GetParam().zone;
    const auto spacing = static_cast<float>(EnvironmentNumber("PELMORA_SIGHT_SPACING", 8));
    TestEngine game({.arguments = {"-world-unlock", "-world-start", std::string(NameOf(zone))}});
    game.Start(GameProgram());
    ASSERT_TRUE(
        game.PlayUntil([] { return WorldManager::Instance() && WorldManager::Instance()->Ready(); }, 60));
    PlayerVitals::Invulnerable() = true;

    const SightSweep sweep = SightSweep::Run(game, zone, spacing);
    std::cout << NameOf(zone) << ": chef hidden at " << sweep.hidden.size() << " of " << sweep.points
              << " points every " << spacing << " m\n"
              << sweep.Describe();
    const int side = static_cast<int>(60 / spacing) + 1;
    EXPECT_GT(sweep.points, side * side / 3) << "too little walkable ground found";
    EXPECT_TRUE(sweep.hidden.empty()) << sweep.Describe();
}

INSTANTIATE_TEST_SUITE_P(All, SightSweepTest, testing::ValuesIn(AllIslands().begin(), AllIslands().end()),
                         [](const auto& test) { return std::string(NameOf(test.param.zone)); });

}  // namespace
}  // namespace pelmora
