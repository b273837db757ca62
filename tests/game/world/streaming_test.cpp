/*
 * Exercises which zones are loaded, when they are let go, and what happens when a zone leaves at a
 * bad moment. The chef's position and the camera's view drive the streaming, so the tests place
 * him, let time pass and ask the manager for the state of its zones. Resident mode keeps each zone
 * loaded and switches it on or off instead. The last tests start an unload during a respawn, a
 * fight, a fitting or a navigation rebuild, or end the world during a load, and check that nothing
 * is left over.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/world/launch/world_mode.h"
#include "game/world/streaming/view_window.h"
#include "game/world/streaming/zone_activity.h"
#include "game/world/streaming/zone_pipeline.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

using enum ZoneId;
using State = WorldManager::State;

// Only for sides on which the Potager has a neighbour, as the result is dereferenced directly.
ZoneId Beside(Side side) {
    return *WorldLayout::Neighbor(Potager, side);
}

int ShownCount(const PlainWorld& world, ZoneId zone, std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(world.AllOf<Renderer>(zone), [&](Handle<Renderer> renderer) {
            return renderer->IsEnabled() && renderer->Object().Name() == name;
        }));
}

WorldSetup OnASlowMachine() {
    return {.arguments = {"-world-unlock"}, .engine = {.time = std::make_shared<SlowTime>(0.001)}};
}

// Run carries the routine up to its first wait before it returns, so the state has changed already
// but the zone is still there. Callers then wait for Unloaded. A failed assertion leaves only this
// helper.
void BeginUnloading(PlainWorld& world, ZoneId zone) {
    world.Manager().Run(world.Manager().Pipeline().Unload(zone));
    ASSERT_EQ(world.StateOf(zone), State::Unloading);
}

TEST(ViewWindow, HoldsTheGroundThatTheCameraSees) {
    // 10 above and 10 behind, the view runs from 60 to 30 degrees below the horizon.
    const ViewWindow::Window window = ViewWindow::Footprint({5, 2, 0}, {0, 10, -10}, 30, 1, 80);
    // The camera is 10 above the ground at z = -10: 10 / tan(60) = 5.774 gives -4.226, and 10 /
    // tan(30) = 17.321 gives 7.321. The ground is taken at the target's height of 2, not at 0.
    EXPECT_NEAR(window.minZ, -4.226f, 0.01f);
    EXPECT_NEAR(window.maxZ, 7.321f, 0.01f);
    // The far edge is the widest. Its rays are 20 long, so their depth is 20 * cos(15) = 19.32,
    // and times tan(15) this gives 5.176 on either side of x = 5.
    EXPECT_NEAR(window.maxX - 5, 5.176f, 0.01f);
    EXPECT_NEAR(window.minX - 5, -5.176f, 0.01f);

    // The upper rays pass over the horizon and never land, so the window ends at the largest
    // distance: -10 + 80 = 70.
    const ViewWindow::Window overHorizon = ViewWindow::Footprint({}, {0, 1, -10}, 60, 0.01f, 80);
    EXPECT_NEAR(overHorizon.maxZ, 70, 0.01f);
}

TEST(World, KeepsTheHostsSharedObjectsAndNoOthers) {
    PlainWorld world({.arguments = {"-world-unlock"}});
    const Handle<PlayerVitals> chef = world.Chef();
    // The position counts from Lave's centre and points away from the Potager, which puts the chef
    // far enough out for the Potager to unload.
    world.GoTo(Lave, Normalized(ZoneSpace::GridOrigin(Lave)) * 20.0f);
    ASSERT_TRUE(world.PlayUntil([&] { return world.StateOf(Potager) == State::Unloaded; }, 20));
    world.GoTo(Potager);

    // The Potager has been loaded twice by now. Inactive objects are searched too, so a second
    // chef, session or camera that was merely switched off would still be found.
    EXPECT_EQ(Scenes::FindAll<PlayerVitals>(Inactive::Include), std::vector{chef});
    EXPECT_EQ(Scenes::FindAll<GameSession>(Inactive::Include).size(), 1u);
    EXPECT_EQ(Scenes::FindAll<Camera>(Inactive::Include).size(), 1u);
    EXPECT_EQ(chef->spawnPoint, world.Manager().SpawnOf(Potager));
}

TEST(World, StartsWhereTheSwitchSays) {
    PlainWorld world({.arguments = {"-world-start", "ville", "-world-unlock"}});
    EXPECT_TRUE(world.HasLogged("[Monde] prêt, départ : Ville"));
    EXPECT_LT(GroundDistance(world.Chef().Position(), ZoneSpace::GridOrigin(Ville) + PlainZone::Start),
              0.01f);
    // The respawn point has to follow the chosen start, or a chef who died would come back on the
    // Potager.
    EXPECT_EQ(world.Chef().spawnPoint, world.Manager().SpawnOf(Ville));
}

TEST(World, FitsZonesUnlessItIsStrict) {
    EXPECT_TRUE(PlainWorld().HasLogged("[Monde] Potager ajustée"));
    EXPECT_FALSE(PlainWorld({.arguments = {"-world-strict"}}).HasLogged("ajustée"));
}

TEST(World, GivesUpWhenTheHostBringsNoSession) {
    TestEngine engine;
    engine.Start({.scenes = {{"World", [](Scene& scene) -> Routine {
                                  scene.Create("Monde").Add<WorldManager>();
                                  co_return;
                              }}}});
    engine.Play(21);
    const std::vector<std::string> problems = engine.TakeProblems();
    // Exactly two problems over the whole 21 s: the manager gives up once and does not report
    // again on each frame.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "[Monde] scène Zone1 introuvable.");
    EXPECT_FALSE(WorldManager::Instance()->Ready());
    EXPECT_EQ(WorldManager::Instance()->Record(Potager).state, State::Unloaded);
}

TEST(World, EndsOnlyWithItsNewestManager) {
    TestEngine engine;
    SceneObject& older = SceneObject::Create("Older").Add<WorldManager>().Object();
    WorldManager& newer = SceneObject::Create("Newer").Add<WorldManager>();
    // The older manager's end must leave the instance and the active mode alone, since both belong
    // to the newer one by then.
    older.DestroyNow();
    EXPECT_EQ(WorldManager::Instance().Get(), &newer);
    EXPECT_TRUE(WorldMode::Active());
    newer.Object().DestroyNow();
    EXPECT_FALSE(WorldMode::Active());
}

TEST(Streaming, LoadsWhatIsInViewOrWithTheSwitchWhatIsNear) {
    // The camera looks north, so an island 25 m behind the chef is near but unseen.
    for (const bool byRadius : {false, true}) {
        PlainWorld world({.arguments = {byRadius ? "-world-radius-stream" : ""}});
        world.GoTo(Potager, {0, 0, -5});
        world.Play(3);
        EXPECT_EQ(world.Manager().IsReady(Beside(Side::South)), byRadius);
        // Even by radius just one neighbour joins the Potager: from 5 m south of the centre the
        // other sides are too far away.
        EXPECT_EQ(world.Manager().LoadedZones().size(), byRadius ? 2u : 1u);
    }
}

TEST(Streaming, KeepsToTheCapOnNeighboursUntilTheChefIsClose) {
    PlainWorld world({.arguments = {"-world-radius-stream"}});
    QualityTier::Current().MaxViewNeighbours = 1;
    QualityTier::Current().SafeMargin = 16;
    // The south edge is 32 - 10 = 22 m away and the east edge 32 - 8 = 24 m, so the single allowed
    // neighbour is the southern one.
    world.GoTo(Potager, {8, 0, -10});
    world.Play(3);
    EXPECT_EQ(world.Manager().LoadedZones().size(), 2u);
    EXPECT_TRUE(world.Manager().IsReady(Beside(Side::South)));

    // Now the east edge is 32 - 17 = 15 m away, inside the margin of 16, and its island has to
    // come although the cap is already used up.
    world.GoTo(Potager, {17, 0, -10});
    world.Play(2);
    EXPECT_TRUE(world.Manager().IsReady(Beside(Side::East)));
}

TEST(Streaming, UnloadsAZoneThatStaysFarOnceTheChefIsWellInland) {
    PlainWorld world;
    const ZoneId east = Beside(Side::East);
    std::vector<ZoneId> unloaded;
    const Connection listening =
        world.Manager().ZoneUnloaded.Connect([&](ZoneId zone) { unloaded.push_back(zone); });
    const auto stay = [&](float x, double seconds) {
        world.GoTo(Potager, {x, 0, 0});
        world.Play(seconds);
        return world.Manager().IsLoaded(east);
    };
    // The zone has to stay far for more than 5 s without a break. The second at x = 25 starts the
    // count again, so the next 5 s are not enough either.
    EXPECT_TRUE(stay(25, 3));
    EXPECT_TRUE(stay(-15, 5)) << "not far for long enough";
    EXPECT_TRUE(stay(25, 1));
    EXPECT_TRUE(stay(-15, 5)) << "coming back has begun the count again";
    // At x = -25 the western border is 7 m away, which holds the unload back while the count runs
    // on. That is why 1.5 s more at -15 are enough.
    EXPECT_TRUE(stay(-25, 5)) << "too close to a border";
    EXPECT_FALSE(stay(-15, 1.5));
    EXPECT_EQ(std::ranges::count(unloaded, east), 1);
    EXPECT_FALSE(Scenes::Find(ZoneSpace::Entry(east).Scene));
}

TEST(Streaming, LoadsTheZoneUnderTheChefBeforeAnyOther) {
    PlainWorld world({.arguments = {"-world-unlock"}});
    world.Play(2);
    std::vector<ZoneId> loaded;
    const Connection listening =
        world.Manager().ZoneLoaded.Connect([&](ZoneId zone) { loaded.push_back(zone); });
    // Near a corner of Lave other islands are close as well, so the order of loading is put to the
    // test.
    WorldManager::Teleport(ZoneSpace::GridOrigin(Lave) + Vec3(25, 0, 25));
    ASSERT_TRUE(world.PlayUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded.front(), Lave);
    EXPECT_TRUE(world.HasLogged("[Monde] le chef entre dans Lave"));
}

TEST(Resident, KeepsNineZonesAndSwitchesOnThoseThatAreNear) {
    PlainWorld world({.arguments = {"-worldmode", "resident"}, .defeated = {Potager}});
    EXPECT_EQ(world.Manager().ReadyRoots().size(), ZoneCount);
    EXPECT_EQ(ShownCount(world, Ville, "Sol"), 0);

    for (const ZoneId zone : {Ville, Sable}) {
        // 4 m before the frontier, near enough for the neighbour to be switched on.
        world.GoTo(Potager, Normalized(ZoneSpace::GridOrigin(zone)) * 28.0f);
        world.Play(1);
        EXPECT_GT(ShownCount(world, zone, "Sol"), 0);
        EXPECT_EQ(ShownCount(world, zone, "Arbre"), 0) << "tall decor stays hidden next door";
        // The Potager's boss is beaten, which opens the Ville. Sable shows its ground too, but its
        // spawner stays off.
        EXPECT_EQ(world.AllOf<Spawner>(zone).front()->IsEnabled(), zone == Ville) << "the other is locked";
    }
    world.GoTo(Potager, Normalized(ZoneSpace::GridOrigin(Sable)) * -20.0f);
    world.Play(10);
    // Switched off, not unloaded: the count of loaded zones below is still complete.
    EXPECT_FALSE(world.Root(Sable).simulated);
    EXPECT_EQ(world.Manager().LoadedZones().size(), ZoneCount);
}

TEST(Resident, NeverShowsAgainAHedgeThatAnOpenFrontierTookAway) {
    PlainWorld world({.arguments = {"-worldmode", "resident"}});
    world.Session().Zones().DefeatAll();
    world.GoTo(Ville);
    world.Play(1);
    // Sides without a link never open and keep their three hedges each. With three links, for
    // example, one side and three hedges would be left.
    const auto outerSides = 4 - static_cast<int>(WorldLayout::LinksOf(Ville).size());
    EXPECT_EQ(ShownCount(world, Ville, "Limite"), 3 * outerSides);
    // The chef is on this island, so its tall tree shows. The zone was switched on as usual, and
    // just the hedges of the open sides stayed away.
    EXPECT_EQ(ShownCount(world, Ville, "Arbre"), 1);
}

TEST(Lifetimes, AChefWhoDiesWhileThePotagerUnloadsComesBackThere) {
    PlainWorld world({.arguments = {"-world-unlock"}});
    world.GoTo(Lave);
    world.Chef().Health().TakeDamage(1e9f);
    // Stops a frame or two before the respawn is due, so that it falls while the Potager is still
    // unloading.
    world.Play(PlayerVitals::RespawnDelay - 1.5 / 60);
    BeginUnloading(world, Potager);

    ASSERT_TRUE(world.PlayUntil([&] { return !world.Chef().Health().IsDead(); }, 2));
    // He died on Lave but returns to the Potager's start, so the respawn must not settle for a
    // zone that is on its way out.
    EXPECT_LT(GroundDistance(world.Chef().Position(), PlainZone::Start), 0.01f);
    EXPECT_TRUE(world.HasLogged("[Monde] Potager déchargée"));
}

TEST(Lifetimes, AZoneUnloadsInTheMiddleOfAFight) {
    PlainWorld world(OnASlowMachine());
    world.GoTo(Potager, PlainZone::Normals);
    // Waits for the first wound, so that the fight is under way when the unload begins.
    ASSERT_TRUE(
        world.PlayUntil([&] { return world.Chef().Health().Current() < world.Chef().Health().Max(); }));
    const auto monsters = world.AllOf<EnemyBrain>(Potager);
    // One monster is bleeding and wounded and another has just been killed, so effects that run
    // over time are still pending when their owners are destroyed.
    monsters[0]->Bleed(1);
    monsters[0]->Hit(1, {});
    monsters[1]->Hit(1e9f, {});
    BeginUnloading(world, Potager);

    ASSERT_TRUE(world.PlayUntil([&] { return world.StateOf(Potager) == State::Unloaded; }));
    EXPECT_TRUE(std::ranges::none_of(monsters, [](Handle<EnemyBrain> monster) { return bool(monster); }));
    // The chef still stands on the Potager, so the zone has to load again by itself.
    EXPECT_TRUE(world.PlayUntil([&] { return world.Manager().IsReady(Potager); }));
}

TEST(Lifetimes, AZoneUnloadsAtAnyStageOfItsFittingAndNavigation) {
    PlainWorld world(OnASlowMachine());
    bool wasReady = false;
    // Each round lets the load run two frames longer before it is cut off, and the round that
    // finds the zone ready is the last. The limit of 200 keeps a zone that never gets ready from
    // looping for ever.
    for (int frames = 0; !wasReady; frames += 2) {
        world.Manager().Run(world.Manager().Pipeline().LoadZone(Lave));
        ASSERT_TRUE(world.PlayUntil([&] { return world.Manager().IsLoaded(Lave); }));
        world.Step(frames);
        wasReady = world.Manager().IsReady(Lave);
        ASSERT_LT(frames, 200);
        // Asked for twice, so that one rebuild can be waiting behind another when the zone goes.
        world.Manager().Activity().RequestNavRebuild(world.Root(Lave));
        world.Manager().Activity().RequestNavRebuild(world.Root(Lave));
        BeginUnloading(world, Lave);
        ASSERT_TRUE(world.PlayUntil([&] { return world.StateOf(Lave) == State::Unloaded; }));
        // A late rebuild has three frames to finish here. It must not put back walkable ground
        // where the zone used to be.
        world.Step(3);
        EXPECT_FALSE(Navigation::NearestPoint(ZoneSpace::GridOrigin(Lave), 5)) << frames;
    }
}

TEST(Lifetimes, TheGameQuitsAtAnyStageOfALoad) {
    for (int frames = 0; frames < 12; frames += 2) {
        PlainWorld world({.arguments = {"-world-unlock"}});
        world.Manager().Run(world.Manager().EnsureLoaded(Lave));
        world.Step(frames);
        // Shows that the load had begun. The real test is the end of the loop's body, where the
        // world is destroyed with the load at whatever stage it has reached.
        EXPECT_NE(world.StateOf(Lave), State::Unloaded);
    }
}

}  // namespace
}  // namespace pelmora
