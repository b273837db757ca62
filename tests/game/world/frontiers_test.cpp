/*
 * Plays the borders between islands from the chef's side: locked gates hold, a beaten boss
 * triggers a reveal by the camera, the gate swings and the way across opens. Most of the state
 * lives in the session's zones, which record beaten bosses and the unlock switch; gates, veils,
 * monsters, chests and ground blends are then checked against it. The reveal also depends on
 * streaming, so several tests load the next island first, let it go, or keep it from ever
 * arriving. The last tests cover tall decor, the sea around the islands and the bridge over a gap.
 */
#include <gtest/gtest.h>

#include "engine/navigation/navigation_link.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/decor/border_veil.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/decor/prop_in_parts.h"
#include "game/world/fixtures/hidden_chest.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/launch/world_options.h"
#include "game/world/streaming/zone_pipeline.h"
#include "game/world/world_water.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

using enum ZoneId;

/// On the line from the Potager's centre to the Ville's: the frontier is at 32.
Vec3 TowardsVille(float metres) {
    return Normalized(ZoneSpace::GridOrigin(Ville)) * metres;
}

// The first half second lets the monsters appear, and the defeat is recorded some time after the
// hit, so the helper waits for it. The assertion leaves only this function: when it fails, the
// calling test still goes on.
void EatTheBoss(PlainWorld& world, ZoneId zone) {
    world.Play(0.5);
    for (const Handle<EnemyBrain> monster : world.AllOf<EnemyBrain>(zone)) {
        if (monster->IsBoss()) monster->Hit(1e9f, {});
    }
    ASSERT_TRUE(world.PlayUntil([&] { return world.Session().Zones().IsBossDefeated(zone); }));
}

TEST(BossGate, DropsItsPadlockThenSwingsAndClosesAtOnce) {
    PlainWorld world;
    BossGate& gate = world.Gate(Potager, Ville);
    const Vec3 home = gate.padlock->LocalPosition();
    gate.SetOpen(true, true);
    world.Play(0.4);
    // IsOpen already tells the state asked for, while the leaf still blocks the way until the
    // swing is done.
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_LT(gate.padlock->LocalPosition().y, home.y - 1);
    EXPECT_TRUE(gate.leafColliders[0]->IsEnabled());

    float widest = 0;
    ASSERT_TRUE(world.PlayUntil(
        [&] {
            // Sampled at each poll, because the leaf swings past its goal to 110.6 degrees before
            // it settles at 105.
            widest = std::max(widest, AngleBetween({}, gate.leftPivot->LocalRotation()));
            return !gate.IsAnimating();
        },
        2));
    EXPECT_NEAR(widest, 110.6f, 0.1f);
    EXPECT_NEAR(AngleBetween({}, gate.leftPivot->LocalRotation()), 105, 0.01f);
    EXPECT_FALSE(gate.leafColliders[0]->IsEnabled() || gate.padlock->IsActive());

    // Closing ignores the request to animate. Colliders and padlock must be back before another
    // frame runs, or the chef could slip through, and the padlock returns to the place it dropped
    // from.
    gate.SetOpen(false, true);
    EXPECT_TRUE(gate.leafColliders[0]->IsEnabled() && gate.padlock->IsActive());
    EXPECT_EQ(gate.padlock->LocalPosition(), home);
}

TEST(Frontiers, ALockedZoneIsSeenButInertAndOutOfReach) {
    PlainWorld world;
    // The target is 8 m past the frontier, so the walk has to fail within its time limit.
    EXPECT_FALSE(world.WalkTo(TowardsVille(40), 10));
    EXPECT_EQ(world.Manager().CurrentZone(), Potager);
    ASSERT_TRUE(world.Manager().IsReady(Ville));
    EXPECT_TRUE(std::ranges::none_of(world.AllOf<Collider>(Ville), &Collider::IsEnabled));
    EXPECT_TRUE(world.AllOf<EnemyBrain>(Ville).empty());
    EXPECT_TRUE(world.AllOf<HiddenChest>(Ville).empty());
    // No walkable ground within 5 m of the Ville's centre, so nothing can find a path there
    // either.
    EXPECT_FALSE(Navigation::NearestPoint(ZoneSpace::GridOrigin(Ville), 5));
}

TEST(Frontiers, EatingTheBossShowsTheGateOpeningAndTheChefWalksAcross) {
    PlainWorld world;
    world.GoTo(Potager, TowardsVille(10));
    // With the Ville loaded beforehand the reveal has nothing to wait for, and the times below are
    // those of the camera alone.
    world.Load(Ville);
    BossGate& gate = world.Gate(Potager, Ville);
    EatTheBoss(world, Potager);
    EXPECT_TRUE(world.HasLogged("[Monde] boss de Potager battu"));

    world.Play(1.9);
    EXPECT_TRUE(gate.IsLocked()) << "it waits for the camera";
    EXPECT_LT(GroundDistance(Camera::Main()->Position(), gate.Position()), 10);
    // The gate starts between 1.9 and 2.1 s after the defeat. Just the link to the Ville opens;
    // the one to Sable stays locked.
    world.Play(0.2);
    EXPECT_TRUE(gate.IsAnimating());
    EXPECT_TRUE(world.Gate(Potager, Sable).IsLocked());

    // Declared before the connection, whose callback refers to it: locals are destroyed in reverse
    // order, so the list outlives the listener.
    std::vector<ZoneId> entered;
    const Connection listening =
        world.Manager().ZoneEntered.Connect([&](ZoneId zone) { entered.push_back(zone); });
    EXPECT_TRUE(world.WalkTo(TowardsVille(45)));
    // Monsters and chests are there now; while the Ville was locked it had neither.
    EXPECT_EQ(world.AllOf<EnemyBrain>(Ville).size(), 3u);
    EXPECT_EQ(world.AllOf<HiddenChest>(Ville).size(), 3u);
    EXPECT_TRUE(gate.LinkReport().ends_with("true / true")) << gate.LinkReport();
    EXPECT_TRUE(world.WalkTo(TowardsVille(20)));
    // One entry for each crossing, in order, with no repeats while the chef stands near the
    // frontier.
    EXPECT_EQ(entered, (std::vector{Ville, Potager}));
}

TEST(Frontiers, TheRevealLooksAtTheIslandBehindTheGateOnlyOnceItIsThereAndWhileItStays) {
    for (const bool resident : {false, true}) {
        SCOPED_TRACE(resident ? "resident" : "streaming");
        PlainWorld world({.arguments = {resident ? "-worldmode" : "", resident ? "resident" : ""}});
        // Far from the Ville, by its boss, the chef soon has it gone, or switched off.
        world.GoTo(Potager, PlainZone::Boss);
        WorldOptions::Current().UnloadDelay = 0.5f;
        // Streaming takes the Ville away altogether, whereas resident mode keeps it ready but no
        // longer simulated. Readiness is tested first, so the root is asked for only when the zone
        // has one.
        const auto inSight = [&] { return world.Manager().IsReady(Ville) && world.Root(Ville).simulated; };
        ASSERT_TRUE(world.PlayUntil([&] { return !inSight(); }));

        const BossGate& gate = world.Gate(Potager, Ville);
        EatTheBoss(world, Potager);
        bool looked = false, sawItThere = true;
        // Ends once the camera has come within 10 m of the gate and left it again. During that
        // time one poll without the island is enough to clear sawItThere for good.
        ASSERT_TRUE(world.PlayUntil(
            [&] {
                const bool looking = GroundDistance(Camera::Main()->Position(), gate.Position()) < 10;
                if (looking) sawItThere = sawItThere && inSight();
                looked = looked || looking;
                return looked && !looking;
            },
            20));
        EXPECT_TRUE(sawItThere);
        EXPECT_EQ(gate.Openness(), 1);
        EXPECT_TRUE(world.PlayUntil([&] { return !inSight(); })) << "let go once the camera is back";
    }
}

bool InThePicture(Vec3 point) {
    // A point behind the camera can still project inside the picture, so its depth must be
    // positive as well.
    const Vec3 screen = Camera::Main()->WorldToScreen(point);
    const Vec2 size(Camera::Main()->PixelSize());
    return screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y;
}

/// The share of the main camera's picture, among its points that look down to the ground, which falls on
/// the island.
float ShareOfThePicture(ZoneId island) {
    const Camera& camera = *Camera::Main();
    // Half the picture's height at distance 1. With a field of view of 60 degrees it is tan(30) =
    // 0.577.
    const float up = std::tan(Radians(camera.fieldOfView / 2));
    const Vec3 from = camera.Position();
    int onGround = 0, onIsland = 0;
    // Takes the middles of 20 by 20 cells, from -0.95 to 0.95, so no sample lies on the rim of the
    // picture.
    for (float v = -0.95f; v < 1; v += 0.1f) {
        for (float u = -0.95f; u < 1; u += 0.1f) {
            const Vec3 along = camera.Object().Rotation() * Vec3(u * up * camera.Aspect(), v * up, 1);
            // A level or rising ray never meets the ground, and skipping it also keeps the
            // division below away from zero.
            if (along.y >= 0) continue;
            // Stretches the ray until its height is 0. From a height of 10 with a slope of -0.5
            // the factor is 20.
            const Vec3 ground = from + along * (-from.y / along.y);
            ++onGround;
            onIsland += WorldLayout::ZoneAt(ground.x, ground.z) == island;
        }
    }
    // With no ground in the picture the share is 0 instead of 0 / 0.
    return static_cast<float>(onIsland) / static_cast<float>(std::max(onGround, 1));
}

TEST(Frontiers, EachOfTheFirstRevealsFramesItsGateOpeningWithTheNewIslandBehind) {
    struct Unlocking {
        ZoneId boss, opens;
        std::vector<ZoneId> eatenBefore;
    };
    // Each step needs the earlier bosses beaten, so that the chef can be on the island whose boss
    // is next.
    const Unlocking steps[] = {
        {Potager, Ville, {}}, {Ville, Asie, {Potager}}, {Asie, Foret, {Potager, Ville}}};
    for (const Unlocking& step : steps) {
        SCOPED_TRACE(NameOf(step.opens));
        PlainWorld world({.defeated = step.eatenBefore});
        world.GoTo(step.boss, PlainZone::Boss);
        const BossGate& gate = world.Gate(step.boss, step.opens);
        EatTheBoss(world, step.boss);

        ASSERT_TRUE(world.PlayUntil([&] { return gate.IsOpen(); }, 12));
        // One second into the opening, the gate and the island behind it must both be in the
        // picture.
        world.Play(1);
        EXPECT_TRUE(InThePicture(gate.Position())) << "the gate opens before the camera's eyes";
        EXPECT_GT(ShareOfThePicture(step.opens), 0.4f) << "the island that opens lies behind it";
    }
}

TEST(Frontiers, TheRevealWaitsForAnIslandThatNeverComesOnlySoLong) {
    // A scene whose routine never returns, so the Ville stays in its loading state for the whole
    // test.
    const SceneDefinition endless{"Ville", [](Scene&) -> Routine {
                                      while (true) co_await NextFrame();
                                  }};
    PlainWorld world({.scenes = {endless}});
    world.GoTo(Potager, PlainZone::Boss);
    const BossGate& gate = world.Gate(Potager, Ville);
    EatTheBoss(world, Potager);
    // A loaded island would have had its gate opening after about 2 s. At 6 s this one still
    // waits, and it gives up within the next 8.
    world.Play(6);
    EXPECT_TRUE(gate.IsLocked());
    EXPECT_TRUE(world.PlayUntil([&] { return gate.IsOpen(); }, 8));
    // The island is still loading, so it was the time limit that opened the gate and not a late
    // arrival.
    EXPECT_EQ(world.StateOf(Ville), WorldManager::State::Loading);
}

TEST(Frontiers, FollowTheUnlockSwitchBothWays) {
    PlainWorld world({.arguments = {"-world-unlock"}});
    const auto gates = Scenes::FindAll<BossGate>();
    const auto veils = Scenes::FindAll<BorderVeil>();
    ASSERT_EQ(gates.size(), WorldLayout::Links().size());
    EXPECT_TRUE(std::ranges::all_of(gates, [](Handle<BossGate> gate) { return gate->Openness() == 1; }));
    EXPECT_TRUE(std::ranges::all_of(veils, [](Handle<BorderVeil> veil) { return veil->Alpha() == 0; }));

    world.GoTo(Potager, TowardsVille(25));
    world.Load(Ville);
    world.Play(0.5);
    // No boss is beaten here, so without the switch each gate must lock again. The checks follow
    // with no frame in between: gates and veils change at once, and the Ville's monsters stop.
    world.Session().Zones().SetForceOpenAll(false);
    EXPECT_TRUE(std::ranges::all_of(gates, &BossGate::IsLocked));
    EXPECT_TRUE(std::ranges::none_of(veils, &BorderVeil::IsOpen));
    EXPECT_TRUE(std::ranges::none_of(world.AllOf<EnemyBrain>(Ville), &EnemyBrain::IsRunning));
    EXPECT_FALSE(world.WalkTo(TowardsVille(40), 3));
}

TEST(Frontiers, HaveAGroundBlendWhileBothSidesAreOpenAndLoaded) {
    PlainWorld world;
    // The half second gives the blend time to be built or taken away before the count.
    const auto blendCount = [&] {
        world.Play(0.5);
        return Scenes::FindAll<GroundBlendInfo>().size();
    };
    world.Load(Ville);
    EXPECT_EQ(blendCount(), 0u);
    // Records the defeat directly, without a fight. Both zones were loaded already, so the lock
    // was all that held the blend back.
    world.Session().Zones().RecordBoss(Potager);
    EXPECT_EQ(blendCount(), 1u);
    world.Manager().Run(world.Manager().Pipeline().Unload(Ville));
    // One frame after the unload begins the blend must be gone, since half of it lies on the zone
    // that leaves.
    world.Step();
    EXPECT_TRUE(Scenes::FindAll<GroundBlendInfo>().empty());
}

/// A piece of a prop, standing on the ground below its object.
Handle<Renderer> AddPiece(SceneObject& object, std::string name, float bottom, Vec3 size) {
    // The cube is centred on its object, so it is raised by half its height: the crown, with
    // bottom 1.6 and height 4, is centred at 3.6 and ends at 5.6.
    SceneObject& piece = object.CreateChild(std::move(name), {0, bottom + size.y / 2, 0});
    piece.SetLocalScale(size);
    return piece.Add<MeshRenderer>(Primitives::Cube());
}

/// Near the Ville's edge: a tree in parts whose low foot and stem go with its tall crown, and a lamp whose
/// low lantern, of no prop in parts, stays when its tall post goes.
Routine BuildVilleWithPropsInParts(Scene& scene) {
    co_await PlainZone::Build(scene);
    SceneObject& tree = scene.Create("Arbre en parties");
    tree.SetPosition({20, 0, -24});
    // This component is what makes the three pieces hide and show as one. The lamp goes without
    // it, and its pieces are judged one by one.
    tree.Add<PropInParts>();
    AddPiece(tree, "Pied", 0, {2, 0.4f, 2});
    AddPiece(tree, "Tronc", 0, {0.4f, 2.5f, 0.4f});
    AddPiece(tree, "Couronne", 1.6f, {3, 4, 3});
    SceneObject& lamp = scene.Create("Lampadaire");
    lamp.SetPosition({-20, 0, -24});
    AddPiece(lamp, "Poteau", 0, {0.3f, 4, 0.3f});
    AddPiece(lamp, "Lanterne", 0, {0.5f, 1, 0.5f});
}

TEST(Frontiers, TallEdgeDecorShowsOnlyOnTheChefsIslandAndMonstersEverywhere) {
    PlainWorld world({.defeated = {Potager}, .scenes = {{"Ville", BuildVilleWithPropsInParts}}});
    world.Load(Ville);
    world.Play(0.2);
    const auto treeOf = [&](ZoneId zone) {
        return world.Root(zone).Object().FindChild("Arbre")->Get<Renderer>();
    };
    const auto piecesOf = [&](std::string_view prop) {
        // Switched-off objects are included, so the count depends on the renderers' own state and
        // not on how a piece was hidden.
        return world.Root(Ville).Object().FindChild(prop)->GetAllInChildren<Renderer>(Inactive::Include);
    };
    const auto enabled = [](const std::vector<Handle<Renderer>>& renderers) {
        return std::ranges::count_if(renderers, &Renderer::IsEnabled);
    };
    // Scaled to 5, the body is taller than the lamp post that gets hidden, so only belonging to a
    // monster can keep it visible.
    SceneObject& body = world.AllOf<EnemyBrain>(Potager).back()->Object().CreateChild("Body");
    body.SetLocalScale(5);
    const Handle<Renderer> monster = body.Add<MeshRenderer>(Primitives::Cube());
    EXPECT_TRUE(treeOf(Potager)->IsEnabled());
    EXPECT_FALSE(treeOf(Ville)->IsEnabled());
    EXPECT_EQ(enabled(piecesOf("Arbre en parties")), 0) << "the tree goes whole";
    EXPECT_EQ(enabled(piecesOf("Lampadaire")), 1) << "the lantern stays";

    world.GoTo(Ville);
    EXPECT_FALSE(treeOf(Potager)->IsEnabled());
    EXPECT_TRUE(treeOf(Ville)->IsEnabled());
    EXPECT_TRUE(monster->IsEnabled());
    EXPECT_EQ(enabled(piecesOf("Arbre en parties")), 3) << "and comes back whole";
    EXPECT_EQ(enabled(piecesOf("Lampadaire")), 2);

    // Going back hides the same pieces a second time, which shows that the first return left
    // nothing behind in the lists.
    world.GoTo(Potager);
    EXPECT_EQ(enabled(piecesOf("Arbre en parties")), 0);
    EXPECT_EQ(enabled(piecesOf("Lampadaire")), 1);
}

TEST(Sea, GivesBackAChefWhoStaysOffTheIslands) {
    PlainWorld world;
    world.GoTo(Potager, {5, 0, 5});
    // Gives the world time to note (5, 5) as the last place on land, where the chef is to be put
    // back.
    world.Play(0.5);
    WorldManager::Teleport({200, 0, 0});
    world.Play(1.2);
    EXPECT_GT(world.Chef().Position().x, 100);
    // At 1.2 s the chef is still out at sea, and at 1.8 s he is back, so the wait lies between the
    // two.
    world.Play(0.6);
    EXPECT_LT(GroundDistance(world.Chef().Position(), {5, 0, 5}), 0.01f);
}

TEST(Sea, IsBridgedOnlyWhereALinksEndsDoNotMeet) {
    PlainWorld world;
    EXPECT_EQ(WorldWater::BridgeCount(), 0);
    // The outermost islands end at 64 + 32 = 96, and the water goes on for another 200.
    EXPECT_NEAR(WorldWater::PlaneRenderer()->WorldBounds().max.x, 96 + 200, 0.01f);

    // Sable's centre is at x = 64, so the link runs from 29 to 64 - 29 = 35 and leaves a gap of 6
    // m.
    const WorldLink apart{Potager, Sable, 29, 0, -29, 0, 10, LinkKind::Bridge};
    ASSERT_TRUE(world.Manager().Object().Get<WorldWater>()->BuildBridge(apart, nullptr));
    const auto colliders = Scenes::FindObject("Pont Potager-Sable")->GetAll<Collider>();
    ASSERT_EQ(colliders.size(), 3u);
    // The deck covers the gap with 1 m to spare at each end, 6 + 2 = 8, and is 1 m wider than the
    // link's 10. The side collider is centred on the gap at x = 32, half the deck's width from the
    // middle.
    EXPECT_LT(Distance(colliders[0]->WorldBounds().Size(), {8, 0.4f, 11}), 0.01f);
    EXPECT_LT(Distance(colliders[1]->WorldBounds().Center(), {32, 1.5f, 5.5f}), 0.01f);
}

}  // namespace
}  // namespace pelmora
