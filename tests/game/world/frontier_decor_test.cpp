/*
 * Exercises what dresses the border between two zones: low decor that gives way when a side opens,
 * veils that fade, a strip of blended ground and props scattered along a linked edge. The decor,
 * ground and scatter tests use a bare zone that holds just the props they add, so counts and
 * positions can be worked out by hand. The veils run in an arena, where time can pass. Building
 * the ground strip and scattering props are routines, and the zone has to complete them before
 * their results are read.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/border_veil.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/decor/transition_decor.h"
#include "game/world/fitting/zone_contract.h"
#include "tests/engine/support/near.h"
#include "tests/game/support/arena.h"
#include "tests/game/support/bare_zone.h"

namespace pelmora {
namespace {

constexpr Side NorthOnly[] = {Side::North};

TEST(BorderDecor, TakesAwayOnlyTheLowDecorOfAnOpenSide) {
    // The first three rows move one hedge through the strip near the edge at 32: 29 is inside,
    // 27.5 too far inland and 33.5 too far out. A 4 m wall is too tall. The Talus and LimiteN rows
    // share place and size, so the name alone decides between them.
    const struct {
        const char* name;
        float z;
        Vec3 size;
        bool goes;
    } cases[] = {{"Haie", 29, {10, 2, 1}, true},      {"Haie", 27.5f, {10, 2, 1}, false},
                 {"Haie", 33.5f, {10, 2, 1}, false},  {"Mur", 30, {10, 4, 1}, false},
                 {"Talus", 30, {20, 2, 1}, false},    {"LimiteN", 30, {20, 2, 1}, true},
                 {"La Prairie", 30, {5, 1, 1}, false}};
    for (const auto& test : cases) {
        BareZone zone;
        const TestProp prop = zone.Prop(test.name, {0, test.z}, test.size);
        BorderDecor& decor = BorderDecor::Collect(*zone.root, NorthOnly);
        // SetOpen tells whether anything changed: not for a side that was never collected, nor for
        // a second call with the same state.
        EXPECT_FALSE(decor.SetOpen(Side::East, true));
        EXPECT_TRUE(decor.SetOpen(Side::North, true));
        EXPECT_FALSE(decor.SetOpen(Side::North, true));
        // Enabled must be the opposite of goes, hence the NE.
        EXPECT_NE(prop.renderer.IsEnabled(), test.goes) << test.name << test.z;
        EXPECT_NE(prop.collider.IsEnabled(), test.goes) << test.name << test.z;
        EXPECT_EQ(decor.HoldsOpen(prop.renderer) && decor.HoldsOpen(prop.collider), test.goes);
        EXPECT_TRUE(decor.SetOpen(Side::North, false));
        EXPECT_TRUE(prop.renderer.IsEnabled() && prop.collider.IsEnabled());
        EXPECT_FALSE(decor.HoldsOpen(prop.collider));
    }
}

TEST(BorderDecor, LeavesGameplayAloneAndRestoresNothingThatTheZoneHoldsOff) {
    BareZone zone;
    const TestProp hedge = zone.Prop("Haie", {0, 30}, {10, 3.2f, 1});
    SceneObject& spawner = zone.root->Object().CreateChild("Spawner");
    spawner.Add<Spawner>().SetEnabled(false);
    zone.Prop("Rock", {10, 30}, {1, 1, 1}, &spawner);
    zone.Mute();
    BorderDecor& decor = BorderDecor::Collect(*zone.root, NorthOnly);
    // The hedge's renderer and collider make two. The rock stands in the same strip but hangs
    // under a spawner, so it is left out.
    EXPECT_EQ(decor.CountOf(Side::North), 2);

    // The hedge's renderer is now also hidden for being tall. Closing the side ends just the
    // border's own hold, so the renderer must stay off.
    zone.root->hiddenTall = {hedge.renderer};
    decor.SetOpen(Side::North, true);
    decor.SetOpen(Side::North, false);
    EXPECT_FALSE(hedge.renderer.IsEnabled() || hedge.collider.IsEnabled());

    zone.root->hiddenTall.clear();
    // In a zone that is switched off, closing must not light the renderer. It goes into the root's
    // list instead, exactly once.
    zone.root->simulated = false;
    decor.SetOpen(Side::North, true);
    decor.SetOpen(Side::North, false);
    EXPECT_FALSE(hedge.renderer.IsEnabled());
    EXPECT_EQ(zone.root->renderers, std::vector<Handle<Renderer>>{hedge.renderer})
        << "it returns with the zone";
}

// The position is local, so veils that stand in different places can be compared.
Vec3 FirstPuff(const BorderVeil& veil) {
    return veil.Object().Child(0).LocalPosition();
}

TEST(BorderVeil, FadesThroughAPauseAndDriftsOnlyNearTheChef) {
    Arena arena;
    SceneObject& parent = SceneObject::Create("Veils");
    BorderVeil& near = BorderVeil::Create(parent, {0, 0, 32}, {}, "Voile Potager-Ville");
    BorderVeil& far = BorderVeil::Create(parent, {0, 0, 96}, {}, "Voile Potager-Ville");
    const Vec3 start = FirstPuff(near);
    EXPECT_NE(FirstPuff(BorderVeil::Create(parent, {}, {}, "Voile Potager-Sable")), start);
    arena.Play(1);
    EXPECT_NE(FirstPuff(near), start);
    // The start was read from the near veil. It fits the far one because both have the same name,
    // while the veil named for another border began elsewhere.
    EXPECT_EQ(FirstPuff(far), start);

    // With the time scale at 0 the fade must still advance. It takes about 2.5 s: 1.25 s brings
    // alpha to 0.5, and 1.3 s more is past the end, where no puff is left visible.
    Time::SetScale(0);
    far.SetOpen(true, true);
    arena.Play(1.25);
    EXPECT_NEAR(far.Alpha(), 0.5f, 0.02f);
    EXPECT_EQ(far.VisiblePuffs(), 40);
    arena.Play(1.3);
    EXPECT_EQ(far.VisiblePuffs(), 0);
    far.SetTint(Colors::Black);
    // Without animation all 40 puffs are back before another frame runs.
    far.SetOpen(false, false);
    EXPECT_EQ(far.VisiblePuffs(), 40);
    // The tint was set while the veil was hidden and still applies. Black comes out as 0.55, so a
    // tint darkens the puffs only part of the way.
    EXPECT_FLOAT_EQ(far.Object().GetInChildren<SpriteRenderer>()->color.r, 0.55f);
}

TEST(GroundBlend, FindsTheHighestGround) {
    BareZone zone(ZoneId::Potager);
    zone.Ground(20, {0, -0.2f, 0});
    zone.Prop("Passerelle_North", {5, 0}, {2, 0.4f, 2});
    zone.Prop("Rock", {-5, 0}, {2, 2, 2});
    zone.Prop("Wall", {0, 5}, {40, 20, 1});
    zone.Prop("Hill", {60, 0}, {40, 10, 40});
    // The footbridge counts at 0.4 and the broad hill at 10. The rock and the thin wall are passed
    // over, so the ground at -0.2 shows through them, and where there is nothing the height is 0.
    for (const Vec3 ground : {Vec3(5, 0.4f, 0), {-5, -0.2f, 0}, {0, -0.2f, 5}, {60, 10, 0}, {-50, 0, 0}})
        EXPECT_NEAR(GroundBlend::GroundHeight(ground.x, ground.z), ground.y, 1e-3f) << ground.x;
}

TEST(GroundBlend, DrapesAFadingStripOverBothSidesOfAFrontier) {
    BareZone zone;
    zone.Ground(63, {0, 1, 0});
    Handle<SceneObject> strip;
    zone.Complete(GroundBlend::Build(SceneObject::Create("World"), ZoneId::Potager, ZoneId::Sable, Side::East,
                                     Colors::Black, Colors::White, nullptr,
                                     [&](SceneObject& made) { strip = made; }));
    // The strip arrives through the callback, so the handle stays empty until the routine has made
    // it.
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Name(), "FonduSol Potager-Sable");
    const MeshData& mesh = strip->Get<MeshRenderer>()->GetMesh()->Data();
    // Two grids of 13 by 33 vertices, one for each side: 2 * 13 * 33 = 858. Their cells give 2 *
    // 12 * 32 * 2 = 1536 triangles.
    ASSERT_EQ(mesh.positions.size(), 858u);
    EXPECT_EQ(mesh.TriangleCount(), 1536u);
    // Columns and rows are 2 m apart. The last index is column 6, row 16 of the second grid: x =
    // 32 + 6 * 2 = 44, z = -32 + 16 * 2 = 0, halfway through the fade. Its height is the ground's
    // 1 plus 0.06; the first grid has no ground below it and lies at 0.06.
    const struct {
        std::size_t index;
        Vec3 position;
        float alpha;
    } vertices[] = {
        {0, {32, 0.06f, -32}, 1}, {12, {8, 0.06f, -32}, 0}, {6 + 13 * (16 + 33), {44, 1.06f, 0}, 0.5f}};
    for (const auto& [index, position, alpha] : vertices) {
        EXPECT_TRUE(IsNear(mesh.positions[index], position, 1e-3f));
        // Black and white are mixed to 0.5 first and turned linear afterwards; the other order
        // would give a different grey.
        EXPECT_EQ(mesh.colors[index], Color::Grey(0.5f).Linear().WithAlpha(alpha));
    }
}

// Each call builds its own zone, so two calls with the same arguments show whether the scatter
// repeats itself.
std::vector<Vec3> ScatteredOnSable(Side side, float density, bool withMissingTemplate = false) {
    BareZone zone;
    zone.Ground(64, {0, 0.5f, 0});
    TransitionSet set{.side = side, .templates = {SceneObject::CreateTemplate("Touffe")}, .density = density};
    if (withMissingTemplate) set.templates.emplace_back();
    zone.root->contract = zone.root->Object().Add<ZoneContract>();
    zone.root->contract->transitions = {set};
    zone.Complete(TransitionDecor::Spawn(zone.root));
    std::vector<Vec3> places;
    for (const Handle<SceneObject> child : zone.root->Object().Children()) {
        // The ground is a child of the root as well and has to be left out of the count.
        if (child->Name() != "Sol") places.push_back(child->LocalPosition());
    }
    EXPECT_EQ(zone.root->transitionProps, std::ssize(places));
    return places;
}

TEST(TransitionDecor, ScattersTheSamePiecesAlongALinkedEdgeAndClearOfItsOpening) {
    const std::vector<Vec3> places = ScatteredOnSable(Side::West, 5);
    EXPECT_EQ(places.size(), 21u);
    // The absolute z folds both halves of the edge into one box: no piece within 8 m of the
    // middle, where the opening is, nor beyond 29 m.
    for (const Vec3 place : places)
        EXPECT_TRUE(
            (Bounds{{-31, 0.49f, 8}, {-21, 0.51f, 29}}.Contains({place.x, place.y, std::abs(place.z)})));
    EXPECT_EQ(ScatteredOnSable(Side::West, 5), places);
    // The counts fit a density per 10 m over the two stretches of 21 m: 42 * 5 / 10 = 21, and 42 *
    // 0.6 / 10 = 2.52, rounded to 3.
    EXPECT_EQ(ScatteredOnSable(Side::West, 0.6f).size(), 3u);
    // A missing template costs some pieces but does not stop the others.
    EXPECT_LT(ScatteredOnSable(Side::West, 5, true).size(), 21u);
    EXPECT_TRUE(ScatteredOnSable(Side::East, 5).empty());
}

}  // namespace
}  // namespace pelmora
