#include "tests/content/support/sight_sweep.h"

#include <iostream>

#include <gtest/gtest.h>

#include "content/islands/islands.h"
#include "content/kit/curves.h"
#include "content/program.h"
#include "engine/physics/collider.h"
#include "game/play/chef/player_vitals.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"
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

/// Right against the Forêt's tall trees, on the sides away from the camera, where the navigation mesh and so
/// the grid never come: each trunk, and the tree house's platform, fades while it hides the chef, and the
/// stump that stays is too low to.
TEST(SightAgainstTrees, NoTrunkHidesTheChefStandingAgainstIt) {
    constexpr std::string_view Trees[] = {"foret/tree-house", "foret/wisteria", "foret/ancient-oak"};
    constexpr float Beyond = 0.5f;  // from the tree's ground to his middle: his radius and a little
    TestEngine game({.arguments = {"-world-unlock", "-world-start", "Foret"}});
    game.Start(GameProgram());
    ASSERT_TRUE(
        game.PlayUntil([] { return WorldManager::Instance() && WorldManager::Instance()->Ready(); }, 60));
    PlayerVitals::Invulnerable() = true;

    const Handle<SceneObject> decor =
        WorldManager::Instance()->GetRoot(ZoneId::Foret)->Object().FindChild("Décor");
    ASSERT_TRUE(decor);
    const Vec3 origin = ZoneSpace::GridOrigin(ZoneId::Foret);
    std::vector<Vec2> points;
    for (const std::string_view name : Trees) {
        int found = 0;
        for (const Handle<SceneObject> tree : decor->Children()) {
            const Handle<CapsuleCollider> ground = tree->Get<CapsuleCollider>();
            if (tree->Name() != name || !tree->IsActive() || !ground) continue;
            ++found;
            const float reach = ground->Shape().radius;
            const Vec2 center = XZ(tree->Position() - origin);
            for (const float yaw : {-90.0f, -60.0f, -30.0f, 0.0f, 30.0f, 60.0f, 90.0f})
                points.push_back(center + XZ(Curves::Around(yaw, reach * tree->WorldScale().x + Beyond)));
        }
        EXPECT_GT(found, 0) << name;
    }

    const SightSweep sweep = SightSweep::RunAt(game, ZoneId::Foret, points);
    EXPECT_EQ(sweep.points, static_cast<int>(points.size()));
    EXPECT_TRUE(sweep.hidden.empty()) << sweep.Describe();
}

INSTANTIATE_TEST_SUITE_P(All, SightSweepTest, testing::ValuesIn(AllIslands().begin(), AllIslands().end()),
                         [](const auto& test) { return std::string(NameOf(test.param.zone)); });

}  // namespace
}  // namespace pelmora
