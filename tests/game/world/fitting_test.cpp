/*
 * Fits bare zones to their place in the world and checks what stays visible, solid and walkable.
 * The conformer and the island shaper return routines, which Complete() plays to the end and
 * Begin() leaves running, whereas ZoneTidy::Apply() works at once and returns a count. Positions
 * are relative to the zone, a square cell reaching 32 from its centre, with north towards +z and
 * west towards -x. Between Mute() and Unmute() a zone counts as locked, and the fitting must come
 * out the same.
 */
#include "engine/navigation/navigation_surface.h"
#include "engine/render/light.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/island_shaper.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_tidy.h"
#include "game/world/frontiers/boss_gate.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/bare_zone.h"

namespace pelmora {
namespace {

void Conform(BareZone& zone, bool buildNav = false) {
    zone.Complete(ZoneConformer::Apply(zone.root, {Side::North, Side::West}, nullptr, buildNav));
}

// The edge lies at 32. Turned by 45 degrees, CentreIn and CentreOut both straddle it, and the
// centre decides, 31.5 against 32.5. Shrunk covers 21 to 45: its centre at 33 hides it, but its
// unturned box keeps a collider.
TEST(ZoneConformer, JudgesEachPropByItsBoxAndName) {
    // In an open corridor, 7 to either side of the axis, a tree goes altogether; TouchesCorridor
    // spans 7 to 9 and stays. Rock, 0.8 high, loses just its collider, and Slab, 0.25 high, keeps
    // it. Cliff, 40 wide, and the dunes, told from a tree by their name, stay visible without a
    // collider.
    const struct {
        const char* name;
        Vec2 at;
        Vec3 size;
        float yaw;
        bool shown, solid;
    } cases[] = {{"Inside", {10, 10}, {2, 5, 2}, 0, true, true},
                 {"Outside", {34, 0}, {2, 5, 2}, 0, false, false},
                 {"CentreIn", {31.5f, 0}, {2, 5, 2}, 45, true, true},
                 {"CentreOut", {32.5f, 0}, {2, 5, 2}, 45, false, false},
                 {"Shrunk", {33, 0}, {24, 5, 2}, 0, false, true},
                 {"TreeInCorridor", {0, 25}, {2, 5, 2}, 0, false, false},
                 {"TreeInClosedCorridor", {0, -25}, {2, 5, 2}, 0, true, true},
                 {"TouchesCorridor", {8, 25}, {2, 5, 2}, 0, true, true},
                 {"Rock", {-25, 0}, {2, 0.8f, 2}, 0, true, false},
                 {"Slab", {-25, 0}, {2, 0.25f, 2}, 0, true, true},
                 {"ShortWall", {6, 25}, {11, 3, 1}, 0, false, false},
                 {"Cliff", {0, 25}, {40, 5, 2}, 0, true, false},
                 {"Vieilles DUNES", {0, 25}, {2, 5, 2}, 0, true, false}};
    for (const auto& test : cases) {
        BareZone zone;
        const TestProp prop = zone.Prop(test.name, test.at, test.size);
        prop.object.SetLocalRotation(Yaw(test.yaw));
        Conform(zone);
        EXPECT_EQ(prop.renderer.IsEnabled(), test.shown) << test.name;
        EXPECT_EQ(prop.collider.IsEnabled(), test.solid) << test.name;
    }
}

TEST(ZoneConformer, TrimsAZoneToItsCellAndOpensItsFencesWhetherLockedOrNot) {
    for (const bool locked : {false, true}) {
        BareZone zone;
        SceneObject& ground = zone.Ground(200);
        zone.Prop("Limite", {0, 31}, {1, 3, 80}).object.SetLocalRotation(Yaw(90));
        zone.Prop("Outside", {40, 0}, {2, 2, 2});
        const TestProp wall =
            zone.Prop("Mur", {-40, 0}, {1, 4, 9}, &zone.root->Object().CreateChild("MursIle"));
        SceneObject& beyond = zone.root->Object().CreateChild("Lamps", {32.5f, 0, 0});
        const Light& lamp = beyond.Add<Light>();
        const Light& sun = beyond.Add<Light>(LightType::Directional);
        if (locked) zone.Mute();
        Conform(zone);
        // Conforming a locked zone must not switch its colliders back on.
        EXPECT_EQ(zone.IsBlocked({10, 28}, {10, 34}), !locked);
        zone.Unmute();

        // Turned by 90 degrees, the 80 long fence ran from -40 to 40. It now ends at 32 and has a
        // gap from -7 to 7.
        for (const auto& [x, blocked] : {std::pair{-33.0f, false},
                                         {-31.0f, true},
                                         {-7.1f, true},
                                         {-6.9f, false},
                                         {6.9f, false},
                                         {7.1f, true}})
            EXPECT_EQ(zone.IsBlocked({x, 28}, {x, 34}), blocked) << x;
        EXPECT_FALSE(zone.IsBlocked({35, 0}, {45, 0}));
        EXPECT_TRUE(wall.collider.IsEnabled());
        EXPECT_FALSE(lamp.IsEnabled());
        EXPECT_TRUE(sun.IsEnabled());
        EXPECT_TRUE(ground.Get<MeshRenderer>()->IsEnabled());
        EXPECT_TRUE(
            IsNear(ground.Get<MeshRenderer>()->WorldBounds().max, zone.origin + Vec3(32, 0, 32), 0.01f));
        EXPECT_TRUE(ground.Get<MeshCollider>()->IsEnabled());
        // Hidden are Outside and Mur, trimmed the ground and the fence. Of the colliders Outside's
        // alone goes off, as Mur keeps its own. The lamp at 32.5 counts, while the directional
        // light, for which position means nothing, does not.
        EXPECT_EQ(zone.root->conform.ToString(),
                  "rendus masqués 2, rendus recoupés 2, colliders désactivés 1, colliders recoupés 2, "
                  "lumières coupées 1, objets ôtés des couloirs 0");
        const Bounds deck = zone.root->Object().FindChild("Passerelle_West")->Get<Collider>()->WorldBounds();
        EXPECT_TRUE(IsNear(deck.min - zone.origin, {-32.5f, -0.37f, -7}));
        EXPECT_TRUE(IsNear(deck.max - zone.origin, {-20, 0.03f, 7}));
    }
}

TEST(ZoneNavigation, IsBuiltFromWhatIsSolidAndTakesThePlaceOfTheEarlierData) {
    BareZone zone;
    zone.Ground(64);
    const Vec3 pillar(2, 5, 2);
    const TestProp rock = zone.Prop("Rock", {0, 0}, pillar);
    zone.Prop("Trigger", {10, 0}, pillar).collider.isTrigger = true;
    zone.Prop("Off", {10, 10}, pillar).collider.SetEnabled(false);
    // Having a BossGate is enough, even a disabled one, for a solid pillar to be left out of the
    // navigation.
    zone.Prop("Gate", {-10, 0}, pillar).object.Add<BossGate>().SetEnabled(false);
    zone.Prop("Inactive", {0, 10}, pillar).object.SetActive(false);
    zone.Complete(ZoneConformer::RebuildNavMesh(zone.root));
    EXPECT_FALSE(zone.IsWalkable({20, 20})) << "there is no surface yet";

    auto& surface = zone.root->Object().CreateChild("Navigation").Add<NavigationSurface>();
    zone.Complete(ZoneConformer::RebuildNavMesh(zone.root));
    EXPECT_FALSE(surface.IsEnabled());
    EXPECT_FALSE(zone.IsWalkable({0, 0}));
    for (const Vec2 at : {Vec2(10, 0), {10, 10}, {-10, 0}, {0, 10}}) EXPECT_TRUE(zone.IsWalkable(at));

    rock.object.SetLocalPosition({20, 2.5f, 20});
    zone.Complete(ZoneConformer::RebuildNavMesh(zone.root));
    EXPECT_TRUE(zone.IsWalkable({0, 0}));
    // Old data left beside the new would keep this spot walkable.
    EXPECT_FALSE(zone.IsWalkable({20, 20}));
}

// Holds the points with |x| + |y| up to 30, a sum that the positions in the tests below are chosen
// around.
const Footprint Diamond({{0, -30}, {30, 0}, {0, 30}, {-30, 0}});

WorldIsland IslandOf(Footprint shape) {
    return {ZoneId::Sable, 64, 0, std::move(shape), {}};
}

TEST(ZoneFitting, LeavesNothingBehindWhenTheZoneGoesAtAnyMoment) {
    // Each pass destroys the zone one frame later, the first before any step, so the two routines
    // are cut short at different points. Both must still end and leave no navigation data.
    for (int frames = 0; frames < 9; ++frames) {
        BareZone zone;
        zone.Ground(200);
        zone.Ground(100);
        zone.root->Object().Add<NavigationSurface>();
        const RoutineHandle conforming =
            zone.Begin(ZoneConformer::Apply(zone.root, {Side::West}, nullptr, true));
        const RoutineHandle shaping = zone.Begin(IslandShaper::Apply(zone.root, IslandOf(Diamond), true));
        zone.Step(frames);
        zone.root->Object().Destroy();
        EXPECT_TRUE(zone.PlayUntil([&] { return !zone.root && !conforming && !shaping; }));
        EXPECT_FALSE(zone.IsWalkable({0, 0})) << frames;
    }
}

TEST(IslandShaper, FitsAZoneToAnOutlineThatRunsEitherWay) {
    for (const ZoneId id : AllZones) EXPECT_FALSE(IslandShaper::NeedsShaping(WorldMapData::Island(id)));
    // The second outline lists the same corners backwards, so the result may not depend on the
    // winding.
    for (const Footprint& shape :
         {Diamond, Footprint({Diamond.Points().rbegin(), Diamond.Points().rend()})}) {
        BareZone zone;
        SceneObject& ground = zone.Ground(64);
        zone.root->Object().Add<NavigationSurface>();
        // 14 + 15 = 29 lies inside, 16 + 15 = 31 outside. The kept box itself crosses the edge, so
        // the centre decides.
        const TestProp kept = zone.Prop("CentreIn", {14, 15}, {3, 1, 3});
        const TestProp gone = zone.Prop("CentreOut", {16, 15}, {3, 1, 3});
        SceneObject& spawner = zone.root->Object().CreateChild("Spawner", {28, 1, 0});
        spawner.SetActive(false);
        spawner.Add<Spawner>();
        zone.root->spawn = zone.root->Object().CreateChild("Start", {0, 0, -20});
        // (-15, -15) is the middle of the edge between (-30, 0) and (0, -30), where the last loop
        // looks for the opening.
        const WorldLink link{ZoneId::Potager, ZoneId::Sable, 32, 0, -15, -15, 6, LinkKind::Bridge};
        ASSERT_TRUE(IslandShaper::NeedsShaping(IslandOf(shape)));
        zone.Complete(IslandShaper::Apply(zone.root, IslandOf(shape), {link}, true));

        EXPECT_TRUE(kept.renderer.IsEnabled() && kept.collider.IsEnabled());
        EXPECT_FALSE(gone.renderer.IsEnabled() || gone.collider.IsEnabled());
        EXPECT_EQ(ground.Get<MeshRenderer>()->GetMesh()->Name(), "Quad_ile");
        EXPECT_EQ(zone.root->shapedClips, 1);
        EXPECT_TRUE(zone.IsWalkable({10, -10}));
        EXPECT_FALSE(zone.IsWalkable({25, -25}));
        // At 28 it stood about 1.4 from the slanting edges; it is drawn in to 25.5, about 3.2 from
        // them, at the same height, though its object is inactive. The start, some 7 away, is not
        // moved.
        EXPECT_TRUE(IsNear(spawner.LocalPosition(), {25.5f, 1, 0}));
        EXPECT_TRUE(IsNear(zone.root->spawn->LocalPosition(), {0, 0, -20}));

        EXPECT_FALSE(zone.IsBlocked({0, 0}, {14.9f, -14.9f}));
        EXPECT_TRUE(zone.IsBlocked({0, 0}, {15.1f, -15.1f}));
        for (const float aside : {-5.1f, -4.9f, 4.9f, 5.1f}) {
            // Each line starts beside the centre, shifted parallel to the edge, and runs straight
            // at it; the opening reaches 5 to either side.
            const Vec2 from = Normalized(Vec2(1, -1)) * aside;
            EXPECT_EQ(zone.IsBlocked(from, from - 20.0f), std::abs(aside) > 5) << aside;
        }
    }
}

TEST(IslandShaper, OnlyWallsAHollowOutlineAndKeepsALockedZonesDroppedCollidersOff) {
    BareZone zone;
    SceneObject& ground = zone.Ground(64);
    const TestProp inTheBay = zone.Prop("Rock", {20, 20}, {2, 2, 2});
    zone.Mute();
    // An L whose notch takes x and y from 10 to 30. As it is not convex, it gets walls but the
    // ground keeps its uncut quad. The rock in the notch loses its collider, and Unmute() must not
    // bring it back.
    const Footprint ell({{-30, -30}, {30, -30}, {30, 10}, {10, 10}, {10, 30}, {-30, 30}});
    zone.Complete(IslandShaper::Apply(zone.root, IslandOf(ell), {}, false));
    zone.Unmute();
    EXPECT_EQ(zone.TakeProblems().size(), 1u);
    EXPECT_TRUE(zone.HasLogged("[Île] Sable : contour non convexe"));
    EXPECT_TRUE(ground.Get<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(ground.Get<MeshCollider>()->SharedMesh(), Primitives::Quad());
    EXPECT_FALSE(inTheBay.collider.IsEnabled());
    // Crosses the notch's side at x = 10 and stops short of the rock, which starts at 19, so the
    // wall is what blocks.
    EXPECT_TRUE(zone.IsBlocked({0, 20}, {12, 20}));
}

TEST(ZoneTidy, RemovesTheNamedPropsAndTheirObstaclesWhetherLockedOrNot) {
    for (const bool locked : {false, true}) {
        BareZone zone(ZoneId::Asie);
        const TestProp named = zone.Prop("A_Bambous03", {26, -17}, {1, 4, 1});
        const TestProp tooFarWest = zone.Prop("A_Bambous03", {24.9f, -17}, {1, 4, 1});
        const TestProp lowerCase = zone.Prop("a_bambous0", {27.5f, -16}, {1, 4, 1});
        const TestProp otherZones = zone.Prop("CimGrille", {-19, 10}, {1, 4, 1});
        SceneObject& group = zone.root->Object().CreateChild("Obstacles");
        const Collider& orphan = group.Add<BoxCollider>(Vec3(1.4f, 4, 1), Vec3(26, 2, -17));
        const Collider& dressed = group.Add<BoxCollider>(Vec3(30, 4, 1), Vec3(-8, 2, 10));
        const Collider& boundary = group.Add<BoxCollider>(Vec3(45, 4, 1));
        if (locked) zone.Mute();
        // Two: the named prop and the orphan, the obstacle that stood around it. The dressed one
        // spans -23 to 7, and CimGrille at -19 still stands in it.
        EXPECT_EQ(ZoneTidy::Apply(*zone.root), 2);
        zone.Unmute();
        EXPECT_FALSE(named.object.IsActive() || orphan.IsEnabled());
        EXPECT_TRUE(tooFarWest.object.IsActive() && lowerCase.object.IsActive() &&
                    otherZones.object.IsActive());
        EXPECT_TRUE(dressed.IsEnabled() && boundary.IsEnabled());
    }
}

}  // namespace
}  // namespace pelmora
