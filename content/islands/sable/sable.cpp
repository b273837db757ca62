/*
 * Assembles the desert island as one description, which SableIsland returns by value. Desert lays
 * out the roads, two waters, the bridge's crossing and the relief, with DuneHeight as its height
 * function, and the result goes through PathCrossings::Joined on its way into the island. Ground
 * painting, laying and atmosphere are handed over as functions, so the fires and the blowing sand
 * come into being only when finish runs. Named places such as Ford, Souk, Temple, Hearth and
 * Braziers tie the terrain and the fires to one plan.
 */
#include "content/islands/sable/sable.h"

#include "content/effects/air_materials.h"
#include "content/islands/sable/plan.h"
#include "content/islands/sable/props.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/ambience.h"
#include "game/atmosphere/zones/map_sable_zone.h"
#include "game/capture/sable_capture.h"

namespace pelmora {
namespace {

using namespace Sable;

// Sums one smooth mound per dune, a quarter of its radius high at the centre: 0.25 * 4.4 = 1.1 for
// the first. Halfway to that dune's rim the squared distance ratio is 0.25, so near is 0.75 and
// the height 1.1 * 0.5625, about 0.62. Outside all the dunes the result is 0.
float DuneHeight(Vec2 point) {
    static constexpr Clearing Dunes[] = {{{25.5f, -8.5f}, 4.4f}, {{-12, 26}, 3.4f}, {{12.5f, -27}, 3.4f}};
    float height = 0;
    for (const auto& [center, radius] : Dunes) {
        // The clamp has to come before the squaring: past the rim the difference is negative, and
        // its square would raise the ground again with distance.
        const float near = std::max(1 - SquaredLength(point - center) / (radius * radius), 0.0f);
        // Squaring near flattens the slope at the rim as well as at the top, so a dune meets the
        // level ground without a crease.
        height += 0.25f * radius * near * near;
    }
    return height;
}

// Roads join by naming the same points: the two main ones cross at {0, 0}, the souk's meets the
// north-south road at {0, -20} and the temple's at {0, 21}. Ford likewise lies on both the wadi
// and the north-south road, so a junction can only be moved by changing each track that names it.
Terrain Desert() {
    constexpr Color Shallow = Color::Hex(0x58E0D0), Deep = Color::Hex(0x1898C0);
    // Half the crossing's size: Ford minus and plus this spans 3.8 by 5.8, the longer side along
    // the road.
    constexpr Vec2 BridgeReach{1.9f, 2.9f};
    const Outline wadi{{-25, 10}, {-18, 8.4f}, {-11, 9.6f}, Ford,
                       {7, 8.4f}, {13, 9.2f},  {19, 8.2f},  {25, 8.2f}};
    return {
        .paths = {{{{0, -34}, {0, -20}, {0.7f, -13}, {-0.6f, -6}, {0, 0}, Ford, {0, 21}, {0, 34}}, 2.4f},
                  {{{-34, 0}, {-25, 0}, {-16, 0.7f}, {-8, -0.6f}, {0, 0}, {9, 0.4f}, {18, -0.8f}, {27, 0}},
                   2.2f},
                  {{Souk.center, {-12, -21.6f}, {-6, -20.2f}, {0, -20}, {7, -20.8f}, {13.4f, -20.6f}}, 1.7f},
                  {{Temple.center,
                    {-12, 17.6f},
                    {-6, 18.8f},
                    {0, 21},
                    {6, 18.8f},
                    {12, 17.4f},
                    {17, 18},
                    {17.6f, 20.6f}},
                   1.5f}},
        .waters = {{.track = {wadi, {2.6f, 1.8f, 2.2f, 2.5f, 1.8f, 2.2f, 2.6f}},
                    .shallow = Shallow,
                    .deep = Deep,
                    .flow = {0.25f, 0}},
                   {.track = {{Oasis.center - Vec2(1.4f, 0.2f), Oasis.center + Vec2(1.4f, 0.3f)}, 5},
                    .shallow = Shallow,
                    .deep = Deep,
                    .flow = {0.05f, 0}}},
        .crossings = {{Ford - BridgeReach, Ford + BridgeReach}},
        .relief = DuneHeight,
        .hills = 9};
}

/// Sand that blows east, the camp's fire with its smoke, and the braziers' flames licking up.
void AddAtmosphere(const IslandScene& /*scene*/) {
    auto& desert = SceneObject::Create("Atmosphère").Add<MapSableZone>();
    desert.dustMaterial = AirMaterial(Air::Dust);
    desert.grainMaterial = AirMaterial(Air::Speck);

    Ambience& fires = SceneObject::Create("Ambiance").Add<Ambience>();
    fires.fireMaterial = AirMaterial(Air::Flame);
    fires.smokeMaterial = AirMaterial(Air::Smoke);
    fires.butterflies = 0;
    // This assignment replaces the whole list, so the camp's fire goes in first and the braziers
    // are appended after it.
    fires.fires = {{AtHeight(Hearth, 0.55f), 1}};
    for (const Vec2 brazier : Braziers) fires.fires.push_back({AtHeight(brazier, 0.5f), 0.45f});
}

}  // namespace

// The same zone id labels the island and tells Joined whose paths it handles. The four ordinary
// spawners and most clearings leave their last value at its default; the elite, the two minis and
// the boss each name a RespawnKey of their own.
Island SableIsland() {
    return {
        .zone = ZoneId::Sable,
        .terrain = PathCrossings::Joined(ZoneId::Sable, Desert()),
        .ground = {.color = Color::Hex(0xE4B86C),
                   .shade = Color::Hex(0x884828),
                   .cliff = Color::Hex(0xC0703C),
                   .paint = PaintGround,
                   .paintFar = PaintErg},
        .clearings =
            {// Where fights and portraits are photographed
             {{-0.6f, -3.6f}, 8.5f},
             {{0, -14}, 4.5f},
             {{12, -14}},
             {{-12, -14}},
             {{-20, -26}},
             {{24, -2}},
             {{25, 12}},
             {{24, 24}},
             {{-24, 24}},
             {{24, -24}},
             {{-24, -24}},
             // The hidden chests
             {{17.66f, -7.82f}},
             {{-18.32f, -1.25f}},
             {{-23.02f, -20.82f}}},
        .lay = Lay,
        .transitionProps = {&DryGrass, &Stones, &BarrelCactus},
        .spawners = {{"PricklyPear", {-6, -7}, 3, 2.5f},
                     {"DesertDate", {7, -9}, 3, 2.5f},
                     {"Lime", {-14, -5}, 3, 2.5f},
                     {"Grenade", {14, -3}, 3, 2.5f},
                     {"BanditCoconut", {18, 15}, 1, 1.5f, RespawnKey::SableElite},
                     {"PastequeScarab", {-18, 18}, 1, 1.5f, RespawnKey::SableMiniA},
                     {"DjinnChili", {-21, -8}, 1, 1.5f, RespawnKey::SableMiniB},
                     {"AnanasPharaoh", {0, 21}, 1, 1, RespawnKey::SableBoss}},
        // A white-hot noon, bleached towards a hazy horizon; and an evening that burns down behind the dunes.
        .skies = {.day = {.zenith = Color::Hex(0x78ACE0),
                          .horizon = Color::Hex(0xFBEBCB),
                          .below = Color::Hex(0xE4B878),
                          .glow = Color::Hex(0xFFF8E0, 0.7f),
                          .glowYaw = 145,
                          .glowElevation = 62,
                          .glowWidth = 42,
                          .discSize = 3,
                          .clouds = Color::Hex(0xFFF8EC),
                          .cloudCover = 0.12f,
                          .cloudShade = Color::Hex(0xE8D4C0),
                          .seed = 8},
                  .dusk = {.zenith = Color::Hex(0x3C3C88),
                           .horizon = Color::Hex(0xFF9450),
                           .below = Color::Hex(0xB86C44),
                           .glow = Color::Hex(0xFFC468, 0.9f),
                           .glowYaw = 30,
                           .glowElevation = 20,
                           .glowWidth = 36,
                           .discSize = 3.2f,
                           .clouds = Color::Hex(0xFFB080),
                           .cloudCover = 0.22f,
                           .cloudShade = Color::Hex(0x8C5070),
                           .stars = 0.12f,
                           .seed = 8}},
        .finish = AddAtmosphere,
        .addTitle = [](SceneObject&) {},  // `MapSableZone` claims the title.
        .addCapture = [](SceneObject& capture) { capture.Add<MapSableCapture>(); },
    };
}

}  // namespace pelmora
