/*
 * Describes the whole land of sweets as one value: paths, caramel stream, colours, clearings,
 * spawners and skies. The ground painters and the layout are handed over as functions, and the
 * finishing step adds the drifting sugar to the scene. Paths and stream go into the terrain, which
 * the ground painters then receive, so a track moved here moves its paint as well.
 */
#include "content/islands/bonbons/bonbons.h"

#include "content/effects/air_materials.h"
#include "content/islands/bonbons/plan.h"
#include "content/islands/bonbons/props.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora {
namespace {

using namespace Bonbons;

// The two long tracks both pass through {0, 0}, where they cross, and run out to 34 at the
// island's open sides. The narrower ones branch off close to the first track and, but for the one
// ending at {21.8, 16.4}, finish at the centre of a named clearing, whose floor is painted over
// their ends. Each track needs at least one point, since the button painter reads the first.
std::vector<Track> Paths() {
    return {
        {{{0, -34}, {0, -27}, {0, -20}, {-0.6f, -13}, {0.6f, -6}, {0, 0}, {0.3f, 6}, {0.3f, 12}, {0, 21}},
         2.3f},
        {{{-34, 0}, {-26, 0}, {-17, -0.8f}, {-8, 0.7f}, {0, 0}, {8, -0.6f}, {17, 0}, {26, 0}, {34, 0}}, 2.1f},
        {{{-2, -20.4f}, {-8, -20.8f}, {-13, -21.4f}, Village.center}, 1.6f},
        {{{2, -20.4f}, {8, -21.4f}, {13, -20.4f}, TeaParty.center}, 1.6f},
        {{{5, 20}, {10, 17.6f}, {15, 14.4f}, {20, 13.8f}, {21.8f, 16.4f}}, 1.5f},
        {{{-5, 20}, {-10, 17.6f}, {-15, 17.8f}, Meadow.center}, 1.5f},
    };
}

// The widths go with the points one for one, seven of each, so a point added to the bed needs a
// width as well. The stream is 4 wide at its source, about 2.5 under the bridge and 6.2 at the
// basin. It passes through BridgeCenter, the middle of the crossing declared below, and flows
// along positive x, from source to basin.
Watercourse CaramelStream() {
    const Outline bed{Source, {-13, 10.2f}, {-6, 9}, BridgeCenter, {6, 8.8f}, {10.2f, 8.7f}, Basin};
    return {.track = {bed, {4, 2.3f, 2.4f, 2.5f, 2.4f, 2.6f, 6.2f}},
            .shallow = Color::Hex(0xD07C24),
            .deep = Color::Hex(0x803C0C),
            .flow = {0.2f, 0}};
}

// `sugar` has to stay a reference: the settings would otherwise go to a copy and not to the
// component in the scene.
void AddSugar(const IslandScene& /*scene*/) {
    auto& sugar = SceneObject::Create("Atmosphère").Add<BonbonsSugar>();
    sugar.sparkMaterial = AirMaterial(Air::Glint);
    sugar.rate = 34;
}

}  // namespace

// The crossing's corners are BridgeCenter less and plus BridgeHalfSize, so it follows the bridge
// when that moves. Clearings given without a radius take the default of their type. The last three
// spawners each name a RespawnKey, while the five before them leave it at its default.
Island BonbonsIsland() {
    return {
        .zone = ZoneId::Bonbons,
        .terrain = {.paths = PathCrossings::Joined(ZoneId::Bonbons, Paths()),
                    .waters = {CaramelStream()},
                    .crossings = {{BridgeCenter - BridgeHalfSize, BridgeCenter + BridgeHalfSize}}},
        .ground = {.color = Color::Hex(0xE8B0D8),
                   .shade = Color::Hex(0x883870),
                   .cliff = Color::Hex(0xC88848),
                   .paint = PaintGround,
                   .paintFar = PaintIcing},
        .clearings =
            {// Where fights and portraits are photographed
             {{0.6f, -5.5f}, 8.5f},
             {{0, -22}, 5},
             // The stream's source and basin, seen from the bank with room around
             {{-21, 9}, 3},
             {{11, 4}, 3},
             {{20, 24}},
             {{-20, 24}},
             {{25, 16}},
             {{-25, 16}},
             {{16, -25}},
             {{-16, -25}},
             // The hidden chests
             {{-24.31f, 13.18f}},
             {{22.79f, -24.65f}},
             {{22.89f, 21.48f}}},
        .lay = Lay,
        .transitionProps = {&Dragees, &Meringues, &SugarFlowers},
        .spawners = {{"GummyBear", {-6, -7}, 3, 2.5f},
                     {"Marshmallow", {7, -9}, 3, 2.5f},
                     {"CandyCane", {-14, -5}, 3, 2.5f},
                     {"Macaron", {14, -4}, 3, 2.5f},
                     {"Cupcake", {12, 14}, 3, 2.5f},
                     {"ChocolateBar", {21, -10}, 1, 1.5f, RespawnKey::BonbonsElite},
                     {"GiantEclair", {-17, 17}, 1, 1.5f, RespawnKey::BonbonsMini},
                     {"WeddingCake", {0, 21}, 1, 1, RespawnKey::BonbonsBoss}},
        // A sky of spun sugar: lilac overhead, blushing towards the horizon, with banks of candyfloss.
        .skies = {.day = {.zenith = Color::Hex(0x8AA8F4),
                          .horizon = Color::Hex(0xFFD6E2),
                          .below = Color::Hex(0xE8B0D8),
                          .glow = Color::Hex(0xFFF2D8, 0.55f),
                          .glowYaw = 134,
                          .glowElevation = 47,
                          .clouds = Color::Hex(0xFFEAF6),
                          .cloudCover = 0.55f,
                          .cloudShade = Color::Hex(0xD8A8DC),
                          .seed = 6},
                  .dusk = {.zenith = Color::Hex(0x4C3088),
                           .horizon = Color::Hex(0xFF9C98),
                           .below = Color::Hex(0xB06C8C),
                           .glow = Color::Hex(0xFFC890, 0.85f),
                           .glowYaw = 20,
                           .glowElevation = 8,
                           .discSize = 2.5f,
                           .clouds = Color::Hex(0xFFB0C4),
                           .cloudCover = 0.45f,
                           .cloudShade = Color::Hex(0x8A4C90),
                           .stars = 0.12f,
                           .seed = 6}},
        .finish = AddSugar,
    };
}

}  // namespace pelmora
