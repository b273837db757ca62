/*
 * Tests the minimap, the world map and the painted terrain beneath them. Distances in the world
 * are turned into canvas units by hand and compared with where the widgets really are. The world
 * map pauses the game while it is open, so its animations and bubbles must run without game time.
 * Taps on islands go through the map's current rectangle and therefore still hit after a zoom or a
 * pan.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/ui/maps/map_noise.h"
#include "game/ui/maps/map_square.h"
#include "game/ui/maps/minimap.h"
#include "game/ui/maps/terrain_picture.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/toolkit/game_pause.h"
#include "tests/game/support/plain_world.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

using TestUi::CenterOf;
using TestUi::IsShown;
using TestUi::Named;
using TestUi::ShowsText;

const EnemyDefinition Harmless{.contactDamage = 0, .moveSpeed = 0};
const EnemyDefinition Boss{.name = "Chou", .contactDamage = 0, .moveSpeed = 0, .rank = EnemyRank::Boss};

/// In canvas units from the middle of the minimap.
Vec2 OnMinimap(std::string_view path) {
    // Goes by way of the screen, so it works for widgets at any depth. Both widgets must exist.
    return *Named("Minimap").Get<UiRect>()->ToLocal(CenterOf(Named(path)));
}

UiRect& MapRect() {
    return *Named("WorldMap/Map").Get<UiRect>();
}

WorldMap& OpenMap(UiArena& arena) {
    arena.Tap("Minimap");
    // Lets the opening animation end, so that taps meet the map where it will stay.
    arena.Play(0.4);
    return arena.Part<WorldMap>();
}

void TapIsland(UiArena& arena, ZoneId zone) {
    TestUi::Tap(arena, MapRect().ToScreen(MapSquare::OffsetOf(WorldLayout::Origin(zone))));
}

TEST(Minimap, KeepsTheChefInTheMiddleAndShowsTheMonstersNearHimAtEitherZoom) {
    constexpr float DiscWidth = 374;
    UiArena arena({.chefAttacks = false});
    arena.Chef().Object().SetPosition({5, 0, 0});
    const Handle<EnemyBrain> near = arena.Spawn(Harmless, {5, 0, 10});
    // 17 units from the chef, beyond the 15 that the disc reaches at its closer zoom.
    arena.Spawn(Harmless, {-12, 0, 0});
    arena.Step(2);
    const Minimap& minimap = arena.Part<Minimap>();
    EXPECT_NE(minimap.Photo(), nullptr);
    EXPECT_EQ(minimap.ActiveDotCount(), 1);
    EXPECT_NEAR(Length(OnMinimap("Minimap/Chef")), 0, 0.1);
    // The disc spans 30 world units, so 10 of them are a third of its width, about 125. After the
    // tap on the loupe it spans 50, and the same monster sits at about 75.
    EXPECT_NEAR(Distance(OnMinimap("Minimap/Dot"), Vec2(0, DiscWidth * 10 / 30)), 0, 2);

    arena.Tap("Loupe");
    EXPECT_NEAR(Distance(OnMinimap("Minimap/Dot"), Vec2(0, DiscWidth * 10 / 50)), 0, 2);

    near->Object().Destroy();
    arena.Step();
    // The monster 17 units away must not light this dot, although the wider disc now reaches 25.
    EXPECT_FALSE(Named("Minimap/Dot").Get<UiImage>()->IsEnabled());
}

TEST(Minimap, PointsToAnEatenBossWithItsCountdown) {
    UiArena arena({.chefAttacks = false});
    arena.AddSpawner(Boss, {25, 0, 0});
    arena.Step(3);
    EXPECT_EQ(arena.Part<Minimap>().BossTimerCount(), 0);

    EnemyBrain::AliveEnemies().at(0)->Hit(1e6, {});
    arena.Play(1);
    ASSERT_EQ(arena.Part<Minimap>().BossTimerCount(), 1);
    // At 25 units the boss would lie outside the disc, whose edge is 15 away. The marker is held
    // on its bearing at 0.3 of the width, about 112.
    EXPECT_NEAR(Distance(OnMinimap("BossTimer"), Vec2(374 * 0.3f, 0)), 0, 1);
}

TEST(Minimap, RetakesItsPhotographAsTheChefWalksButLaterNearABorder) {
    PlainWorld world;
    // Keeps monsters from ending the walk by eating the chef.
    PlayerVitals::Invulnerable() = true;
    AddInterface();
    world.Step(3);
    const Handle<Minimap> minimap = Scenes::FindFirst<Minimap>();
    const auto centerAfterGoingTo = [&](float x) {
        WorldManager::Teleport({x, 0, -4});
        world.Step(3);
        // The photograph spans 60 world units, so the place of the world's origin in it gives away
        // its centre: at 0.3 the centre is (0.5 - 0.3) * 60 = 12.
        return (0.5f - minimap->Normalized(Vec3(0)).x) * 60;
    };
    // The order matters, as each case starts from the photograph of the one before. 13 is far
    // enough from 0 for a new one, but 27 is 15 from 12 and still keeps the old one; 29.5 does
    // not.
    for (const auto& [x, center] : {std::pair{11.0f, 0}, {13.0f, 12}, {27.0f, 12}, {29.5f, 28}}) {
        EXPECT_NEAR(centerAfterGoingTo(x), center, 0.01) << x;
    }
}

TEST(WorldMap, ZoomsAndPansInAPauseAndOpensWholeAgain) {
    UiArena arena;
    WorldMap& map = OpenMap(arena);
    EXPECT_TRUE(GamePause::Paused());
    const Vec2 middle = CenterOf(Named("WorldMap"));
    TestUi::Drag(arena, middle, middle + Vec2(100, 0));
    // At zoom 1 the whole map is in view and there is nowhere to pan to.
    EXPECT_EQ(MapRect().anchoredPosition, Vec2(0));
    EXPECT_FALSE(IsShown("Bulle")) << "a drag is no tap";

    TestUi::TurnWheel(arena, middle, 1);
    EXPECT_FLOAT_EQ(map.Zoom(), 1.15f);
    TestUi::Press(arena, middle, 0);
    TestUi::Press(arena, middle + Vec2(100, 0), 1);
    TestUi::MoveTo(arena, middle + Vec2(200, 0), 1);
    TestUi::MoveTo(arena, middle - Vec2(200, 0), 0);
    TestUi::Release(arena, middle + Vec2(200, 0), 1);
    TestUi::Release(arena, middle - Vec2(200, 0), 0);
    // The fingers go from 100 apart to 400, which would make 1.15 * 4 = 4.6, so the zoom stops at
    // its limit.
    EXPECT_EQ(map.Zoom(), 3.5f);
    EXPECT_EQ(MapRect().anchoredPosition, Vec2(0));

    TestUi::Drag(arena, middle, middle + Vec2(100, -50));
    EXPECT_NEAR(Distance(MapRect().ScreenPosition(), middle + Vec2(100, -50)), 0, 0.1);

    arena.Tap("WorldMap/Close");
    // The game goes on at the tap itself, while the map is still fading out.
    EXPECT_FALSE(GamePause::Paused());
    arena.Play(0.3);
    EXPECT_FALSE(map.IsVisible());

    OpenMap(arena);
    EXPECT_EQ(map.Zoom(), 1);
    EXPECT_EQ(MapRect().anchoredPosition, Vec2(0));
    EXPECT_TRUE(arena.PlayUntil([&] { return map.TerrainReady(); }));
    // Destroyed while open: it must give back its hold on the pause, or time would stand still for
    // good.
    map.Destroy();
    arena.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(WorldMap, PostsAndRecallsTheAssistantWhereTheBossIsBeaten) {
    SaveData save;
    // The assistant has to be owned before he can be posted.
    save.Upgrades = std::map<std::string, int>{{std::string(UpgradeTree::Pet), 1}};
    UiArena arena({.save = save});
    arena.Session().Zones().RecordBoss(ZoneId::Potager);
    OpenMap(arena);

    TapIsland(arena, ZoneId::Lave);
    EXPECT_TRUE(ShowsText("Fermée · "));
    EXPECT_FALSE(IsShown("PosteAssistant"));
    // The bubble closes by itself after about seven seconds.
    arena.Play(7.1);
    EXPECT_FALSE(IsShown("Bulle"));

    TapIsland(arena, ZoneId::Potager);
    EXPECT_TRUE(ShowsText(" (vaincu)"));
    arena.Tap("PosteAssistant");
    EXPECT_TRUE(ShowsText("L'assistant y récolte des épices"));
    // Long enough for the delayed save to be written, and short enough for the bubble to stay open
    // for the recall.
    arena.Play(2.1);
    EXPECT_EQ(arena.Saved().AssistantZone, "Potager");

    TestUi::Tap(arena, TestUi::WithText("Rappeler l'assistant"));
    EXPECT_EQ(arena.Session().Post().Zone, std::nullopt);
    EXPECT_TRUE(ShowsText("Camp de départ"));

    TestUi::Tap(arena, MapRect().ToScreen({0, -700}));
    EXPECT_FALSE(IsShown("Bulle")) << "a tap on the sea";
}

TEST(WorldMap, AClosedIslandNamesTheBossToBeatInFrench) {
    UiArena arena;
    OpenMap(arena);
    // Each island waits for the boss of the one before it, and the article must merge with the
    // name: "du", "de la", "d'" or "des".
    const std::pair<ZoneId, std::string_view> cases[] = {
        {ZoneId::Ville, "du Potager"},   {ZoneId::Asie, "de la Ville"},    {ZoneId::Foret, "d'Asie"},
        {ZoneId::Glace, "de la Forêt"},  {ZoneId::Bonbons, "de la Glace"}, {ZoneId::Cimetiere, "des Bonbons"},
        {ZoneId::Sable, "du Cimetière"}, {ZoneId::Lave, "du Désert"}};
    for (const auto& [zone, boss] : cases) {
        TapIsland(arena, zone);
        EXPECT_TRUE(ShowsText(fmt::format("Fermée · Battre le boss {}", boss))) << boss;
    }
}

TEST(WorldMap, LiftsAVeilWhileOpenAndMarksTheBossOnlyWhileItsSpawnerLasts) {
    UiArena arena({.chefAttacks = false, .furnish = [](Scene&) {
                       SceneObject& lair = SceneObject::Create("Lair");
                       lair.SetPosition({20, 0, 0});
                       // Built by hand because the marker takes its name from the object, "Lair".
                       auto& spawner = lair.Add<Spawner>();
                       spawner.definition = PlainMonster(Boss);
                       spawner.maxAlive = 1;
                   }});
    const WorldMap& map = OpenMap(arena);
    EXPECT_TRUE(IsShown("Spawner_Lair"));
    EXPECT_EQ(map.Actors().MonsterDotCount(), 1);

    arena.Session().Zones().RecordBoss(ZoneId::Potager);
    // Half way through, the veil must still be there: it lifts over time, even though the open map
    // pauses the game.
    arena.Play(0.2);
    EXPECT_TRUE(map.Islands().IsVeiled(ZoneId::Ville));
    arena.Play(0.2);
    EXPECT_FALSE(map.Islands().IsVeiled(ZoneId::Ville));
    // Lava is still closed, so its veil stays opaque.
    EXPECT_EQ(Named("Voile Lave").Get<UiImage>()->color.a, 1);

    Spawner::All().at(0)->Object().Destroy();
    arena.Step(2);
    EXPECT_EQ(map.Actors().SpawnerMarkerCount(), 0);
    EXPECT_FALSE(IsShown("Spawner_Lair"));
}

TEST(TerrainPicture, IsPaintedFromAWrappingHashWithStripesOnBothSidesOfTheDiagonal) {
    EXPECT_FLOAT_EQ(MapNoise::Hash(1, 0), 29142 / 65535.0f);
    EXPECT_FLOAT_EQ(MapNoise::Hash(0, 1), 42021 / 65535.0f);
    // Negative coordinates must wrap as well, since the world extends to both sides of its origin.
    EXPECT_FLOAT_EQ(MapNoise::Hash(-1, -1), 24713 / 65535.0f);
    // The two ends of the loop meet, so the pattern closes without a seam.
    EXPECT_NEAR(MapNoise::Loop(0, 0.3f, 4), MapNoise::Loop(1, 0.3f, 4), 1e-5);
    EXPECT_EQ(TerrainPicture::Pixel(0, 0), (Color32{43, 107, 148, 255}));
    // Both points have a negative x, where a C++ remainder turns negative too. The stripes must
    // still alternate there, lighter at -1 than at -4.
    EXPECT_GT(TerrainPicture::ZoneColor(ZoneId::Bonbons, -1, 0).g,
              TerrainPicture::ZoneColor(ZoneId::Bonbons, -4, 0).g + 0.05f);
}

}  // namespace
}  // namespace pelmora
