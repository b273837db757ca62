#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_link.h"
#include "engine/navigation/navigation_surface.h"
#include "tests/engine/support/near.h"
#include "tests/engine/support/obstacles.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(NavigationData, ServesWhereItIsAddedUntilItIsRemoved) {
    TestEngine engine;
    const Bounds bounds = Bounds::Around({0, 8, 0}, {22, 60, 22});
    const std::vector sources{NavigationSource::Of(AddGround({}, 20)),
                              NavigationSource::Of(AddBlock({0, 3, 0}, {1, 6, 8}))};
    const auto instance = Navigation::Add(Navigation::Build({}, sources, bounds).Take(), {64, 0, 0});
    Navigation::Add(Navigation::Build({}, {}, bounds).Take());
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, 6));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({69, 1, 5}, 2).value(), {69, 0, 5}));
    EXPECT_FALSE(Navigation::NearestPoint({64.2f, 0, 0}, 0.6f));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({64.4f, 0, 0}, 2).value(), {65.2f, 0, 0}, 0.4f));
    Navigation::Remove(instance);
    EXPECT_FALSE(Navigation::NearestPoint({69, 1, 5}, 2));
}

Routine BuildYard(Scene& scene) {
    AddGround({}, 20);
    AddBlock({0, 3, 0}, {1, 6, 8});
    co_await scene.Create("Navigation").Add<NavigationSurface>().Bake();
}

TEST(NavigationAgents, WalkRoundObstaclesAndEachOtherAndOverALinkThroughASwap) {
    TestEngine engine;
    engine.Start({.scenes = {{"Yard", BuildYard}}});
    const auto surface = Scenes::FindFirst<NavigationSurface>();
    surface->Object().Clone({0, 0, 22}, {});
    SceneObject& gate = SceneObject::Create("Gate");
    gate.SetPosition({0, 0, 11});
    gate.Add<NavigationLink>();
    auto& walker = SceneObject::Create("Walker").Add<NavigationAgent>();
    auto& idler = SceneObject::Create("Idler").Add<NavigationAgent>();
    ASSERT_TRUE(walker.Warp({-4, 0, -3}));
    ASSERT_TRUE(idler.Warp({4, 0, 24}));
    walker.SetDestination({5, 0, 29});
    for (int frame = 0; frame < 900; ++frame) {
        const Vec3 before = walker.Position();
        surface->SetEnabled(frame != 30);
        engine.Step();
        ASSERT_TRUE(IsNear(walker.Position(), before, 0.15f)) << frame;
        ASSERT_GT(Distance(walker.Position(), idler.Position()), 0.9f);
        ASSERT_FALSE(Bounds::Around({0, 0, 22}, {1, 6, 8}).Contains(walker.Position()));
    }
    EXPECT_TRUE(IsNear(walker.Position(), {5, 0, 29}, 0.05f));
}

}  // namespace
}  // namespace pelmora
