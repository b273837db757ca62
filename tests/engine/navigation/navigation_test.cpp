/*
 * Checks navigation from baked data up to walking agents. The first tests build data straight from
 * colliders and query it with NearestPoint, whose small search radii make a hit or a miss prove
 * where the mesh lies. The later ones bake a small yard inside a scene, then move its surface,
 * switch it off and let agents walk over it. They share BuildYard, whose wall stands at the
 * origin, 1 wide and 8 long.
 */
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
    // The data was built round the origin, so the offset puts its wall at x = 64 and its point (5,
    // 0, 5) at (69, 0, 5).
    const auto instance = Navigation::Add(Navigation::Build({}, sources, bounds).Take(), {64, 0, 0});
    // Building from no sources still succeeds, and adding the empty result must not disturb the
    // other data.
    Navigation::Add(Navigation::Build({}, {}, bounds).Take());
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, 6));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({69, 1, 5}, 2).value(), {69, 0, 5}));
    // The wall's face is at 64.5, but the mesh stops short of it by a margin, near 65.2, so a
    // reach of 0.6 from 64.2 finds nothing.
    EXPECT_FALSE(Navigation::NearestPoint({64.2f, 0, 0}, 0.6f));
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({64.4f, 0, 0}, 2).value(), {65.2f, 0, 0}, 0.4f));
    Navigation::Remove(instance);
    EXPECT_FALSE(Navigation::NearestPoint({69, 1, 5}, 2));
}

TEST(NavigationData, LeavesOutTheInsideOfSolidsButNotWhatIsOnOrUnderThem) {
    TestEngine engine;
    const auto at = [](Vec3 position) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Obstacle");
        object.SetPosition(position);
        return object;
    };
    // The floor's top is at y = 0. The second box is sunk 1 into it, the sphere and the capsule
    // are partly below it, and the last box hangs with its underside at y = 4.
    const std::vector sources{
        NavigationSource::Of(AddBlock({0, -2, 0}, {64, 4, 64})),
        NavigationSource::Of(AddBlock({-20, 3, 0}, {10, 6, 10}, Yaw(30))),
        NavigationSource::Of(AddBlock({-20, 2, 20}, {10, 6, 10})),
        NavigationSource::Of(at({0, 1, 0}).Add<SphereCollider>(6)),
        NavigationSource::Of(at({20, 0, 0}).Add<CapsuleCollider>(CapsuleShape{.radius = 5, .height = 16})),
        NavigationSource::Of(AddBlock({0, 6, 20}, {10, 4, 10}))};
    Navigation::Add(Navigation::Build({}, sources, Bounds::Around({0, 8, 0}, {66, 60, 66})).Take());
    // The solids reach at least 5 sideways from these points and 5 or more above them, so a hit
    // within 4 could only be floor left inside.
    for (const Vec3 inside : {Vec3(-20, 0, 0), {-20, 0, 20}, {0, 0, 0}, {20, 0, 0}})
        EXPECT_FALSE(Navigation::NearestPoint(inside, 4)) << inside.x << ", " << inside.z;
    // Beside a turned box, on top of it, and under an arch.
    for (const Vec3 free : {Vec3(-14, 0, 6), {-20, 6, 0}, {0, 0, 20}})
        EXPECT_TRUE(Navigation::NearestPoint(free, 0.1f)) << free.x << ", " << free.z;
}

Routine BuildYard(Scene& scene) {
    AddGround({}, 20);
    AddBlock({0, 3, 0}, {1, 6, 8});
    // The ground and the wall are made before the bake, and waiting for it keeps the scene from
    // counting as built until the mesh exists.
    co_await scene.Create("Navigation").Add<NavigationSurface>().Bake();
}

Routine BuildNothing(Scene& /*scene*/) {
    // Without this statement the function would not be a coroutine and would return no Routine.
    co_return;
}

TEST(NavigationSurfaces, ServeAsSoonAsTheirSceneIsAddedAndFollowItToItsPlace) {
    TestEngine engine;
    engine.Start({.scenes = {{"Empty", BuildNothing}, {"Yard", BuildYard}}});
    bool servedOnArrival = false;
    const Connection listening = Scenes::Loaded().Connect([&](Scene&, LoadMode) {
        // Asked from within the Loaded signal, so a surface that only began to serve a frame later
        // would fail.
        servedOnArrival = Navigation::NearestPoint({5, 0, 5}, 0.1f).has_value();
    });
    const auto load = Scenes::LoadAdditive("Yard");
    ASSERT_TRUE(engine.PlayUntil([&] { return load->done; }));
    EXPECT_TRUE(servedOnArrival);

    const Handle<Scene> yard = Scenes::Find("Yard");
    const auto surface = Scenes::FindFirst<NavigationSurface>();
    // The surface is off while it gets its new parent and place, so it has to take up the new pose
    // when it is enabled. The point (5, 0, 5) then lies at (69, 0, -59).
    surface->SetEnabled(false);
    SceneObject& root = yard->Create("Root");
    surface->Object().SetParent(&root);
    root.SetPosition({64, 0, -64});
    surface->SetEnabled(true);
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, 6));
    EXPECT_TRUE(Navigation::NearestPoint({69, 0, -59}, 0.1f));
    EXPECT_FALSE(Navigation::NearestPoint({64, 0, -64}, 0.6f));

    Scenes::Unload(yard);
    engine.Step(2);
    EXPECT_FALSE(Navigation::NearestPoint({69, 0, -59}, 6));
}

TEST(NavigationAgents, ADisabledCloneStaysPutAndInNobodysWayUntilItIsEnabled) {
    TestEngine engine;
    engine.Start({.scenes = {{"Yard", BuildYard}}});
    SceneObject& model = SceneObject::CreateTemplate("Sleeper");
    model.Add<NavigationAgent>().SetEnabled(false);
    // The clone stands on the straight line from the walker's start to its goal, so avoiding it
    // would show as a change in the walker's x.
    const auto sleeper = model.Clone({5, 0.5f, 0}, {}).Get<NavigationAgent>();
    auto& walker = SceneObject::Create("Walker").Add<NavigationAgent>();
    ASSERT_TRUE(walker.Warp({5, 0, -5}));
    walker.SetDestination({5, 0, 5});
    // Orders to a disabled agent must leave it where it is; its height of 0.5 also shows that it
    // was not snapped to the ground.
    sleeper->SetDestination({8, 0, 0});
    sleeper->Move({1, 0, 0});
    for (int frame = 0; frame < 240; ++frame) {
        engine.Step();
        ASSERT_NEAR(walker.Position().x, 5, 0.01f);
    }
    EXPECT_TRUE(IsNear(walker.Position(), {5, 0, 5}, 0.05f));
    EXPECT_FALSE(sleeper->IsOnMesh());
    EXPECT_TRUE(IsNear(sleeper->Position(), {5, 0.5f, 0}));

    sleeper->SetEnabled(true);
    sleeper->SetDestination({8, 0, -3});
    engine.Play(3);
    EXPECT_TRUE(IsNear(sleeper->Position(), {8, 0, -3}, 0.05f));
}

TEST(NavigationAgents, WalkRoundObstaclesAndEachOtherAndOverALinkThroughASwap) {
    TestEngine engine;
    engine.Start({.scenes = {{"Yard", BuildYard}}});
    const auto surface = Scenes::FindFirst<NavigationSurface>();
    // The yards reach from z = -10 to 10 and from 12 to 32, and the link at z = 11 spans the gap.
    // The clone carries the baked surface but not the wall or the ground, which are objects of
    // their own, so over there the mesh alone guides the walker.
    surface->Object().Clone({0, 0, 22}, {});
    SceneObject& gate = SceneObject::Create("Gate");
    gate.SetPosition({0, 0, 11});
    gate.Add<NavigationLink>();
    auto& walker = SceneObject::Create("Walker").Add<NavigationAgent>();
    auto& idler = SceneObject::Create("Idler").Add<NavigationAgent>();
    ASSERT_TRUE(walker.Warp({-4, 0, -3}));
    // The idler stands close to the way from the link to the goal, so the walker has to go round
    // it.
    ASSERT_TRUE(idler.Warp({4, 0, 24}));
    walker.SetDestination({5, 0, 29});
    for (int frame = 0; frame < 900; ++frame) {
        const Vec3 before = walker.Position();
        // The first yard's mesh vanishes for frame 30 and is back in the next; the walker must
        // neither jump nor lose its destination.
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
