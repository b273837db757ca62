/*
 * Gathers the enchanted wood into one Island value: terrain, ground colours and painters,
 * clearings, spawners and skies, with functions that paint it, lay it out and finish it. Land
 * gives the paths, the stream and the box where they cross, and PathCrossings::Joined takes that
 * terrain before it goes into the island. Lay sets out the props, and AddSpores comes in as the
 * finish step. BridgeCenter, ArenaRadius and Glades belong to the plan that the painter and the
 * layout read too, which keeps the three in step.
 */
#include "content/islands/foret/foret.h"

#include "content/effects/air_materials.h"
#include "content/islands/foret/plan.h"
#include "content/islands/foret/props.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora {
namespace {

using namespace Foret;

// BridgeCenter is a point of both the northward path and the stream, so the two lines meet exactly
// under the bridge. The crossing reaches BridgeHalfSize to either side of it, the same box that
// LayStream walls along its flanks; keep both on these constants.
Terrain Land() {
    const Outline northward{{0, -34}, {-0.4f, -27}, {0, -20},     {0.9f, -14}, {-0.8f, -7},
                            {0, 0},   {0.4f, 5},    BridgeCenter, {0, 21},     {0, 34}};
    const Outline eastward{{-26, 0},  {-20, -1},   {-14, 1}, {-7, -0.5f}, {0, 0},
                           {7, 0.8f}, {15, -0.9f}, {24, 0},  {34, 0}};
    // Nine points carry seven widths, so the widths do not pair off with the points. The first and
    // the last are the broadest.
    const Outline stream{{-25.5f, 11.8f}, {-19, 10}, {-12, 10.4f}, {-5, 11},  BridgeCenter,
                         {7, 10.2f},      {14, 9},   {20, 9.8f},   {26, 9.6f}};
    return {.paths = {{northward, 2.4f},
                      {eastward, 2},
                      {{{-1, -20}, {-6, -20.6f}, {-11, -21.6f}, Village}, 1.5f},
                      {{{1, -20}, {6, -20.8f}, {11, -21.2f}, {15.6f, -20.2f}}, 1.4f},
                      {{{0.5f, 13.2f}, {7, 13.4f}, {13, 14}, {18, 13.2f}, {22.6f, 13.6f}}, 1.3f},
                      {{{-25, 0}, {-25.6f, 4}, {-25, 8}}, 1.4f}},
            .waters = {{.track = {stream, {4.4f, 2.4f, 2.6f, 2.8f, 2.8f, 2.4f, 3.8f}},
                        .shallow = Color::Hex(0x58E0D8),
                        .deep = Color::Hex(0x1880C0)}},
            .crossings = {{BridgeCenter - BridgeHalfSize, BridgeCenter + BridgeHalfSize}}};
}

// The arena and the bridge are listed by hand because they do not come from Glades, whose discs
// follow with their own radii. The plan is flat, so AtHeight turns each centre into a scene
// position.
void AddSpores(const IslandScene& /*scene*/) {
    auto& spores = SceneObject::Create("Ambiance").Add<ForetSpores>();
    spores.fireflyMaterial = AirMaterial(Air::Glow);
    spores.pollenMaterial = AirMaterial(Air::Speck);
    spores.glades = {{AtHeight(IslandGrid::Arena, 0), ArenaRadius}, {AtHeight(BridgeCenter, 0), 4}};
    for (const auto& [center, radius] : Glades) spores.glades.push_back({AtHeight(center, 0), radius});
}

/// A high sun that reaches the moss through the leaves, and an evening that turns the wood violet.
IslandSkies Skies() {
    // Day and dusk share a seed and a cloud cover, while the glow drops from 52 degrees to 14 and
    // swings from 148 to 20. Fields left out, such as the stars by day, keep their defaults.
    return {.day = {.zenith = Color::Hex(0x58A4C4),
                    .horizon = Color::Hex(0xEEE8B4),
                    .below = Color::Hex(0x3E6C48),
                    .glow = Color::Hex(0xFFE6A0, 0.6f),
                    .glowYaw = 148,
                    .glowElevation = 52,
                    .glowWidth = 36,
                    .clouds = Color::Hex(0xFFF8E2),
                    .cloudCover = 0.3f,
                    .cloudShade = Color::Hex(0xB4C8A4),
                    .seed = 4},
            .dusk = {.zenith = Color::Hex(0x342C6C),
                     .horizon = Color::Hex(0xF29462),
                     .below = Color::Hex(0x3A3458),
                     .glow = Color::Hex(0xFFB878, 0.85f),
                     .glowYaw = 20,
                     .glowElevation = 14,
                     .glowWidth = 34,
                     .discSize = 2.5f,
                     .clouds = Color::Hex(0xF4A482),
                     .cloudCover = 0.3f,
                     .cloudShade = Color::Hex(0x684C7C),
                     .stars = 0.25f,
                     .seed = 4}};
}

}  // namespace

Island ForetIsland() {
    // Spawner names repeat the strings of the Looks table in monsters.cpp, so a rename has to be
    // made in both places. Clearings that give only a centre use the default radius.
    return {.zone = ZoneId::Foret,
            .terrain = PathCrossings::Joined(ZoneId::Foret, Land()),
            .ground = {.color = Color::Hex(0x38845C),
                       .shade = Color::Hex(0x102838),
                       .cliff = Color::Hex(0x5C4838),
                       .paint = PaintGround,
                       .paintFar = PaintMoss},
            .clearings =
                {// Where fights and portraits are photographed
                 {{0.6f, -5.5f}, 8.5f},
                 {{2, -16}, 5},
                 {{-25, 0}},
                 {{-25, 8}},
                 {{25, -14}},
                 {{-22, -25}},
                 {{20, -25}},
                 // The hidden chests
                 {{-13.29f, 23.68f}},
                 {{-4.61f, 7.94f}},
                 {{-20.5f, 0.84f}}},
            .lay = Lay,
            .transitionProps = {&Fern, &BlueCaps, &MossCushion},
            .spawners = {{"SleepyCep", {-5, -7}, 2, 2.5f},
                         {"SleepyCep", {15, -18}, 2, 2},
                         {"CheekyCherry", {6, -8}, 2, 2.5f},
                         {"Raspberry", {-14, -4}, 2, 2.5f},
                         {"Raspberry", {14, 4}, 2, 2},
                         {"Chestnut", {15, -4}, 2, 2},
                         {"Chestnut", {-21, -9}, 2, 2},
                         {"SturdyAcorn", {-14, 19}, 3, 2},
                         {"Amanita", {-22, 22}, 1, 1.5f, RespawnKey::ForetElite},
                         {"PineConeWarrior", {15, 24}, 1, 1.5f, RespawnKey::ForetMini},
                         {"GreatStag", {0, 21}, 1, 1, RespawnKey::ForetBoss}},
            .skies = Skies(),
            .finish = AddSpores};
}

}  // namespace pelmora
