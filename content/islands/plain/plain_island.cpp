/*
 * Builds an island from a zone's theme on a plan that its themes share. Describe gathers the data:
 * terrain, clearings, spawners and the theme's hooks. PaintGround colours the floor and Lay stands
 * the props on it. The places below are used by several of these steps, so moving one shifts
 * terrain, paint and props together. Order counts in both painting and laying: later paint covers
 * earlier paint, and fixed things are placed before the scattered ones.
 */
#include "content/islands/plain/plain_island.h"

#include "content/islands/plain/props.h"
#include "content/kit/painting.h"
#include "content/monsters/bestiary.h"

namespace pelmora::Plain {
namespace {

using namespace IslandGrid;

// Also a point of the stream's bed in Land, so the water runs under the bridge wherever this is
// moved. The north path, however, has its own numbers and passes here at x 0.3.
constexpr Vec2 BridgePlace{0.3f, 8.6f};
// Covers x from -1.6 to 2.2 and z from 5.5 to 11.7. The crossing in the terrain and the area
// reserved in the layout both use it.
constexpr Vec2 BridgeHalfSize{1.9f, 3.1f};
constexpr Vec2 Hearth{-3.2f, -22.6f};
constexpr float ArenaRadius = 6.5f;
constexpr float CampRadius = 4.2f;
constexpr float BuildingReach = 2;
constexpr float CombatRadius = 8.5f;

constexpr Vec2 BuildingPlaces[] = {{-7.4f, 4.2f}, {9.6f, -16.5f}, {23.5f, 18.4f},
                                   {-19, 26},     {-15, -21},     {21, 4.4f}};
// Taken by position in the roster, so there can be at most five normal monsters, and at most three
// elites in the places below.
constexpr Int2 PackPlaces[] = {{-6, -7}, {7, -9}, {-14, -5}, {14, -3}, {-11, 15}};
constexpr Int2 ElitePlaces[] = {{18, 15}, {-18, 18}, {-20, -11}};

Terrain Land(const Stream& stream) {
    const Outline northward{{0, -34},  {0, -20},   {-0.9f, -13}, {0.7f, -6}, {0, 0},
                            {0.3f, 6}, {0.3f, 12}, {0, 21},      {0, 34}};
    const Outline eastward{{-34, 0},   {-26, 0},   {-17, -1}, {-8, 0.8f}, {0, 0},
                           {8, -0.9f}, {17, 0.9f}, {26, 0},   {34, 0}};
    const Outline bed{{-25, 11}, {-19, 9.4f}, {-12, 10.4f}, {-5, 8.8f}, BridgePlace,
                      {6, 8.4f}, {13, 10},    {20, 9},      {25, 9.6f}};
    // Only water can be waded through; any other liquid leaves the bridge's rectangle as the
    // crossing. A theme that changes just the colours keeps water and stays wadeable.
    return {.paths = {{northward, 2.8f}, {eastward, 2.4f}},
            .waters = {{.track = {bed, {3.6f, 2.6f, 2.8f, 3, 3, 2.6f, 3.6f}},
                        .liquid = stream.liquid,
                        .shallow = stream.shallow,
                        .deep = stream.deep,
                        .wadeable = stream.liquid == Liquid::Water}},
            .crossings = {{BridgePlace - BridgeHalfSize, BridgePlace + BridgeHalfSize}}};
}

std::vector<SpawnerPlan> Spawners(std::span<const MonsterLook> roster, std::span<const RespawnKey> keys) {
    // The keys belong to the last entries of the roster. With 8 monsters and 3 keys, entries 0 to
    // 4 are packs, 5 and 6 are elites with keys 0 and 1, and 7 is the boss with key 2. There must
    // be at least one key and no more keys than monsters, as the unsigned difference would wrap.
    const std::size_t packs = roster.size() - keys.size();
    std::vector<SpawnerPlan> spawners;
    for (std::size_t i = 0; i < packs; ++i) spawners.push_back({roster[i].record, PackPlaces[i], 3, 2.5f});
    // Stops before the last key, which is the boss's.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        spawners.push_back({.record = roster[packs + i].record, .at = ElitePlaces[i], .key = keys[i]});
    spawners.push_back({.record = roster.back().record, .at = Int2(Arena), .radius = 1, .key = keys.back()});
    return spawners;
}

void PaintFloor(Painting& ground, const Palette& palette, Vec2 center, float radius) {
    // The edge colour goes first on a disc 0.18 wider, and the floor covers all of it but a rim.
    ground.Disc(center, radius + 0.18f, {Color::Hex(palette.edge), 0, 0.12f})
        .Disc(center, radius, {Color::Hex(palette.path), 0, 0.12f});
}

void PaintArena(Painting& ground, const Palette& palette) {
    constexpr int Rays = 10;
    const Brush accent{Color::Hex(palette.accent, 0.75f)};
    Outline star;
    // Twenty corners, 18 degrees apart, alternate between radii 4.4 and 2.4, which gives a star of
    // ten points.
    for (int i = 0; i < 2 * Rays; ++i)
        star.push_back(Arena + XZ(Curves::Around(180.0f * i / Rays, i % 2 ? 2.4f : 4.4f)));
    // The floor must come before the pattern, which it would otherwise cover. The last disc, of
    // radius 1.7, clears the middle of the star and stays inside its inner corners at 2.4.
    PaintFloor(ground, palette, Arena, ArenaRadius);
    ground.Ring(Arena, ArenaRadius - 0.8f, 0.4f, accent)
        .Ring(Arena, ArenaRadius - 1.5f, 0.12f, accent)
        .Polygon(star, accent)
        .Disc(Arena, 1.7f, {Color::Hex(palette.path)});
}

void PlaceCampAndBridge(const Theme& theme, Layout& layout) {
    layout.Place(Campfire, Hearth);
    layout.Place(Bench, Hearth + Vec2(-1.6f, 0.5f), {.yaw = 105});
    layout.Place(Bench, Hearth + Vec2(-0.2f, -1.7f), {.yaw = 8});
    // Beside the corridor, where nothing tall may stand.
    layout.Place(Tent, {-9.2f, -20}, {.yaw = 140});

    layout.Place(*theme.bridge, BridgePlace, {.height = 0});
    // These walls stop walkers at the rails, as the bridge prop is not declared solid. Their
    // offset of 1.8 and half length of 2.4 repeat the rails in props.cpp and must change with
    // them.
    for (const float side : {-1.0f, 1.0f})
        layout.AddWall(BridgePlace + Vec2(side * 1.8f, -2.4f), BridgePlace + Vec2(side * 1.8f, 2.4f));
    // Must precede the scattering in Lay, so that nothing is dropped on the deck.
    layout.Reserve({BridgePlace - BridgeHalfSize, BridgePlace + BridgeHalfSize});
}

bool IsOffTheFloors(Vec2 point) {
    return Distance(point, Arena) > ArenaRadius + 0.5f && Distance(point, Camp) > CampRadius + 0.5f;
}

}  // namespace

Island Describe(ZoneId zone) {
    const Theme& theme = ThemeOf(zone);
    // Camp gets 1.5 beyond its floor, a radius of 5.7. The theme's own points get the default
    // radius.
    std::vector<Clearing> clearings{{theme.combatCenter, CombatRadius}, {Camp, CampRadius + 1.5f}};
    for (const Vec2 point : theme.keptClear) clearings.push_back({point});
    // The hooks for painting and laying are left unset here; PlainIsland adds them, since they
    // need the zone at compile time.
    return {.zone = zone,
            .terrain = Land(theme.stream),
            .ground = {.color = Color::Hex(theme.palette.ground),
                       .shade = Color::Hex(theme.palette.shade),
                       .cliff = Color::Hex(theme.palette.edge)},
            .clearings = std::move(clearings),
            .transitionProps = theme.small,
            .spawners = Spawners(RosterOf(zone), theme.keys),
            .finish = theme.addAtmosphere,
            .addTitle = theme.addTitle,
            .addContract = theme.addContract};
}

// Kept apart from PaintGround because the far ground gets these patches and nothing else.
void PaintPatches(const Palette& palette, Painting& ground) {
    ground.Clouds(Color::Hex(palette.dark, 0.8f), 8, 0.4f, 1)
        .Clouds(Color::Hex(palette.light, 0.7f), 4, 0.35f, 2);
}

void PaintGround(const Theme& theme, Painting& ground, const Terrain& terrain) {
    const Palette& palette = theme.palette;
    const Color path = Color::Hex(palette.path), edge = Color::Hex(palette.edge);
    // From the bottom layer up: patches, shores, paths, then the floors of camp and arena, which
    // cover any path that runs beneath them.
    PaintPatches(palette, ground);
    PaintShores(ground, terrain, path, edge);
    PaintPaths(ground, terrain,
               {Color::Hex(palette.light, 0.7f), edge, path, Lerp(path, Colors::White, 0.12f)});
    PaintFloor(ground, palette, Camp, CampRadius);
    ground.Ring(Camp, 2, 0.16f, {Color::Hex(palette.accent, 0.6f)})
        .Disc(Hearth, 1, {Color::Hex(palette.shade, 0.6f), 0.6f});
    PaintArena(ground, palette);
}

void Lay(const Theme& theme, Layout& layout) {
    PlaceCampAndBridge(theme, layout);
    for (const Vec2 place : BuildingPlaces) {
        // Each place is tested on its own, because the themes keep different points clear; a place
        // in the way simply stays empty.
        if (theme.building && layout.IsOutOfTheWay(place, BuildingReach))
            layout.Place(*theme.building, place, {.yaw = 180});
    }
    if (theme.placeLandmarks) theme.placeLandmarks(layout);
    layout.Hedge({.props = theme.hedge, .spacing = 2.4f});
    // At 7.7 from the centre, so it frames the arena's floor of 6.5 without standing on it.
    layout.Ring(Arena, ArenaRadius + 1.2f, {.props = theme.low, .spacing = 2.6f, .jitter = 0.4f});
    // The paths get their 18 tall props before the 45 that may stand anywhere, and big props go
    // before small ones, while there is still room for their wider gaps.
    layout.Scatter({.props = theme.tall, .count = 18, .where = layout.BesidePaths(1.5f, 4), .gap = 2.2f});
    layout.Scatter({.props = theme.tall, .count = 45, .gap = 2.2f});
    layout.Scatter({.props = theme.low, .count = 60, .gap = 1.4f});
    layout.Scatter({.props = theme.small, .count = 40, .where = layout.BesideWater(0.3f, 1), .clump = 3});
    layout.Scatter(
        {.props = theme.small, .count = 260, .where = IsOffTheFloors, .scale = {0.8f, 1.4f}, .clump = 3});
    // The backdrop: the area reaches 70 each way, and the test rejects points within the cell, so
    // these stand only outside it.
    layout.Scatter({.props = theme.tall,
                    .count = 220,
                    .area = {Vec2(-70), Vec2(70)},
                    .where = [](Vec2 point) { return !Cell.Contains(point); },
                    .scale = {1.2f, 2.2f},
                    .gap = 1});
}

}  // namespace pelmora::Plain
