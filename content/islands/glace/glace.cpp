/*
 * Puts the Glace island together: its paths, river and relief, its two skies, its snow and smoke,
 * and the places of its clearings and spawners. Land sets up the paths and the water first,
 * because the relief is worked out from both, and GlaceIsland then joins that terrain to the
 * neighbouring lands. Places shared with the props and the painting come from named constants, so
 * that the path, the fire and the painted floor of one spot move together.
 */
#include "content/islands/glace/glace.h"

#include "content/effects/air_materials.h"
#include "content/islands/glace/plan.h"
#include "content/islands/glace/props.h"
#include "content/world/crossings.h"
#include "game/atmosphere/zones/ambience.h"
#include "game/atmosphere/zones/weather.h"
#include "game/world/fitting/zone_contract.h"

namespace pelmora {
namespace {

using namespace Glace;

std::vector<Track> Paths() {
    // Each track is a line of points and a width. The first two cross at the origin, where
    // PaintGround lays its round sheet of ice; two of the side paths end at the centres of Village
    // and Grotto and follow them if they move.
    return {
        {{{0, -34},
          {0, -27},
          {0, -20},
          {-0.6f, -13},
          {0.6f, -6},
          {0, 0},
          {0.3f, 6},
          {0.3f, 12},
          {0, 21},
          {0, 34}},
         2.5f},
        {{{-28, 0}, {-17, -0.8f}, {-8, 0.7f}, {0, 0}, {8, -0.8f}, {17, 0.7f}, {26, 0}, {34, 0}}, 2.3f},
        {{{-2, -20.6f}, {-8, -21.2f}, {-13, -21.8f}, Village.center}, 1.7f},
        {{{2, -20.4f}, {8, -21.8f}, {15, -21}}, 1.7f},
        {{{0.6f, 12.8f}, {7, 13.8f}, {13, 14.8f}, {19, 14.2f}, {22.4f, 15}, {23, 17.6f}}, 1.6f},
        {{{0, 12.8f}, {-7, 14.2f}, {-13, 15}, {-17, 16.6f}, Grotto.center}, 1.6f},
    };
}

Watercourse River() {
    // The bed passes through BridgeCenter, so the river stays under its bridge wherever that is
    // moved. There are seven widths for nine points, so the two lists do not pair up one to one.
    const Outline bed{{-26, 10.6f}, {-19, 9.4f}, {-12, 10.2f}, {-5, 8.8f}, BridgeCenter,
                      {6, 8.6f},    {13, 9.8f},  {20, 9},      {26, 9.8f}};
    return {.track = {bed, {3, 2.4f, 2.6f, 2.6f, 2.6f, 2.4f, 3}},
            .shallow = Color::Hex(0x70CCF4),
            .deep = Color::Hex(0x2878D8),
            .flow = {0.06f, 0}};
}

/// A cold, clean blue by day with the sun high in the south-east; at dusk a lilac sky that turns to rose
/// where the sun sets low in the north, over the peaks.
IslandSkies Skies() {
    // Yaw 0 looks north, towards +z, and 90 looks east, towards +x. Cloud cover and seed are the
    // same in both skies; only the colours of the clouds differ.
    return {.day = {.zenith = Color::Hex(0x4E94E8),
                    .horizon = Color::Hex(0xE4F2FC),
                    .below = Color::Hex(0xD4E4F4),
                    .glow = Color::Hex(0xFFF8E4, 0.55f),
                    .glowYaw = 134,
                    .glowElevation = 47,
                    .glowWidth = 26,
                    .clouds = Color::Hex(0xFAFCFF),
                    .cloudCover = 0.3f,
                    .cloudShade = Color::Hex(0xB4C8E8),
                    .seed = 5},
            .dusk = {.zenith = Color::Hex(0x36347C),
                     .horizon = Color::Hex(0xF8B0BC),
                     .below = Color::Hex(0xA89CD0),
                     .glow = Color::Hex(0xFFC4A0, 0.85f),
                     .glowYaw = 20,
                     .glowElevation = 8,
                     .glowWidth = 34,
                     .discSize = 2.2f,
                     .clouds = Color::Hex(0xFFC0C8),
                     .cloudCover = 0.3f,
                     .cloudShade = Color::Hex(0x7C6CA8),
                     .stars = 0.12f,
                     .seed = 5}};
}

/// Snow banked up along both sides of the river, knee high and lumpy, but level wherever a way meets it; and
/// knolls under the firs of the western wood and the north-eastern corner.
std::function<float(Vec2)> Drifts(const Terrain& land) {
    // Static, so that the returned function can use them without a capture after Drifts has
    // returned.
    static constexpr float LeveeHeight = 0.85f, LeveeMiddle = 2.2f, LeveeHalfWidth = 1.4f;
    static constexpr Clearing Knolls[] = {
        {{-25.4f, -8.2f}, 4.6f}, {{-24.6f, 12.8f}, 3.4f}, {{22.4f, 26.4f}, 3.2f}};
    // Both captures are copies, because the function outlives the caller's local terrain. The land
    // needs its paths and at least one watercourse by now: front() on an empty list is undefined.
    return [river = land.waters.front().track, land](Vec2 point) {
        float height = 0;
        for (const auto& [center, radius] : Knolls) {
            // Falls from 1 at the centre to 0 at the rim, and is squared below so that the foot of
            // the knoll runs out flat. With a radius of 4.6 the top is 1.1 m high, and halfway out
            // 0.24 * 4.6 * 0.75 * 0.75 = 0.62.
            const float near = std::max(1 - SquaredLength(point - center) / (radius * radius), 0.0f);
            height += 0.24f * radius * near * near;
        }
        // 0 on the crest and 1 in size at either foot, so the bank runs from 0.8 to 3.6 m from the
        // river.
        const float across = (river.Distance(point) - LeveeMiddle) / LeveeHalfWidth;
        if (std::abs(across) < 1) {
            // Stays between 0.5 and 1, so the crest varies from 0.43 to 0.85 m and never breaks
            // off by itself.
            const float lumps =
                0.75f + 0.25f * std::sin(point.x * 0.9f) * std::cos(point.x * 0.37f + point.y);
            // The ramp brings the bank down to nothing within 0.6 m of a path and lets it stand in
            // full from 2.6 m.
            height += LeveeHeight * lumps * (1 - across * across) *
                      SmoothRamp(0.6f, 2.6f, land.DistanceToPath(point));
        }
        return height;
    };
}

Terrain Land() {
    Terrain land{.paths = Paths(),
                 .waters = {River()},
                 .crossings = {{BridgeCenter - BridgeHalfSize, BridgeCenter + BridgeHalfSize}}};
    // Has to come after the paths and waters are filled in, since Drifts copies the land as it
    // stands.
    land.relief = Drifts(land);
    return land;
}

/// Snow over everything; flames and smoke at the two fires, and smoke from the vents of two igloos.
void AddAtmosphere(const IslandScene& /*scene*/) {
    auto& snow = SceneObject::Create("Atmosphère").Add<GlaceSnow>();
    snow.flakeMaterial = AirMaterial(Air::Snowflake);

    Ambience& ambience = SceneObject::Create("Ambiance").Add<Ambience>();
    ambience.fireMaterial = AirMaterial(Air::Flame);
    ambience.smokeMaterial = AirMaterial(Air::Smoke);
    ambience.fires = {{AtHeight(Hearth, 0.2f), 1}, {AtHeight(Village.center, 0.2f), 0.8f}};
    // The vent's height is multiplied by each igloo's own scale, so the smoke leaves at the hole
    // and not inside or above the dome.
    ambience.chimneys = {AtHeight(CampIgloo, IglooVentHeight * CampIglooScale),
                         AtHeight(ChiefsIgloo, IglooVentHeight * ChiefsIglooScale)};
    ambience.butterflies = 0;
}

}  // namespace

// The near ground gets the full painting and the far ground only the plain snow that the full one
// starts with. Clearings given without a radius take the default.
Island GlaceIsland() {
    return {
        .zone = ZoneId::Glace,
        .terrain = PathCrossings::Joined(ZoneId::Glace, Land()),
        .ground = {.color = Color::Hex(0xDCECF4),
                   .shade = Color::Hex(0x4868C0),
                   .cliff = Color::Hex(0x78BCEC),
                   .paint = PaintGround,
                   .paintFar = PaintSnowfield},
        .clearings =
            {// Where fights and portraits are photographed
             {{0.6f, -5.5f}, 8.5f},
             {{0, -22}, 5},
             {{0, 27.5f}},
             {{-27.5f, 0}},
             {{26.5f, 26.5f}},
             {{-26.5f, 26.5f}},
             {{-26.5f, -26.5f}},
             {{-17, -27.5f}},
             {{27.5f, 17}},
             // The hidden chests
             {{12.15f, 18.93f}},
             {{-18.72f, 4.61f}},
             {{-16.88f, -12.09f}}},
        .lay = Lay,
        .transitionProps = {&Shards, &Snowballs, &FrostGrass},
        .spawners = {{"FrostedBlueberry", {-6, -7}, 3, 2.5f},
                     {"IceCreamCone", {7, -9}, 3, 2.5f},
                     {"FrozenLemon", {-14, -5}, 3, 2.5f},
                     {"WhiteRadish", {13, -5}, 3, 2.5f},
                     {"FrostPear", {-11, 15}, 3, 2.5f},
                     {"FrozenSprout", {18, 15}, 1, 1.5f, RespawnKey::GlaceElite},
                     {"GiantLolly", {-18, 18}, 1, 1.5f, RespawnKey::GlaceMini},
                     {"CrushedIceSnowman", {0, 21}, 1, 1, RespawnKey::GlaceBoss}},
        .skies = Skies(),
        .finish = AddAtmosphere,
        .addContract = [](SceneObject& object) -> ZoneContract& { return object.Add<GlaceZoneContract>(); },
    };
}

}  // namespace pelmora
