/*
 * Assembles the Island value for ZoneId::Potager out of local helpers and tables written in place.
 * PotagerIsland calls Paths and Waters at once and sends the paths through PathCrossings::Joined
 * before they reach the terrain. Lay, PaintGround, PaintCountryside and AddAtmosphere are handed
 * over uncalled, so their work waits for whoever uses the island. All the tables share one set of
 * ground coordinates: BridgeCenter, Farmyard and Hearth are named constants, while the crossings
 * and spawners are literals that have to be kept in step by hand.
 */
#include "content/islands/potager/potager.h"

#include "content/effects/air_materials.h"
#include "content/islands/potager/buildings.h"
#include "content/islands/potager/plan.h"
#include "content/islands/potager/plants.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/ambience.h"

namespace pelmora {
namespace {

using namespace Potager;

// The first two tracks run from -34 to 34 and meet at {0, 0}; the other four each start beside one
// of them.
std::vector<Track> Paths() {
    // Where a track crosses the stream, its points must agree with a rectangle in .crossings. The
    // first holds x at 0.3 from y 6 to 12, down the middle of the rectangle that spans x -1.6 to
    // 2.2. The fifth goes from {-12, 8} to {-12.2, 13.4}, through the one centred on {-12, 10.6}.
    return {
        {{{0, -34},
          {0.3f, -27},
          {0, -20},
          {-0.7f, -13},
          {0.6f, -6},
          {0, 0},
          {0.3f, 6},
          {0.3f, 12},
          {0, 21},
          {0, 34}},
         2.7f},
        {{{-34, 0}, {-26, 0.3f}, {-17, -1}, {-8, 0.7f}, {0, 0}, {8, -0.8f}, {17, 0.9f}, {26, -0.2f}, {34, 0}},
         2.3f},
        {{{-3, -21}, {-8, -22.4f}, {-13, -21.2f}, Farmyard}, 1.7f},
        {{{2, -20.4f}, {8, -22}, {13, -20.6f}, {16, -18.6f}, {21, -16.8f}}, 1.6f},
        {{{-10, 0.5f},
          {-10.4f, 4.6f},
          {-12, 8},
          {-12.2f, 13.4f},
          {-15, 16.6f},
          {-19.6f, 18.6f},
          {-18.4f, 22.4f},
          {-16.6f, 25.6f}},
         1.6f},
        {{{0.6f, 12.6f}, {7, 12.6f}, {13, 14.4f}, {18, 13.8f}, {23.5f, 16}}, 1.5f},
    };
}

std::vector<Watercourse> Waters() {
    // The stream bends through BridgeCenter, so moving that constant moves the water too, but not
    // the crossing rectangle around it.
    const Outline stream{{-26, 10.5f}, {-19, 9},    {-12, 10.6f}, {-5, 8.8f}, BridgeCenter,
                         {6, 8.6f},    {13, 10.2f}, {20, 9.2f},   {26, 10.5f}};
    // The stream is widest at its two ends, 4.2 against 2.4 at its narrowest. The second water is
    // wider than it is long, which makes a pond of it, and it sets its own flow.
    return {{.track = {stream, {4.2f, 2.5f, 2.6f, 3.1f, 2.9f, 2.4f, 4.2f}}},
            {.track = {{{19.4f, -21.9f}, {21, -21.9f}, {22.8f, -21.2f}}, {4.6f, 5.6f, 6}},
             .flow = {0.08f, 0.04f}}};
}

void AddAtmosphere(const IslandScene& /*scene*/) {
    Ambience& ambience = SceneObject::Create("Ambiance").Add<Ambience>();
    ambience.fireMaterial = AirMaterial(Air::Flame);
    ambience.smokeMaterial = AirMaterial(Air::Smoke);
    // One material for each wing colour; a further colour in this list is all that another kind
    // needs.
    for (const int wings : {0xFFD838, 0xFF8FBC, 0x6CC8FF, 0xFFFFFF})
        ambience.wingMaterials.push_back(Material::Lit("Aile", Color::Hex(wings), 0));
    ambience.bodyMaterial = Material::Lit("Corps", Color::Hex(0x3A2C34));
    ambience.fires = {{AtHeight(Hearth, 0.2f), 1}};
    // The chimney offset is turned by the cottage's yaw before the place is added, so the smoke
    // follows the cottage when it is moved or turned. Added first, the place itself would swing
    // about the origin.
    ambience.chimneys = {AtHeight(CottagePlace, 0) + Yaw(CottageYaw) * ChimneyTop};
}

}  // namespace

Island PotagerIsland() {
    // Designated initializers must keep the order in which Island declares its fields.
    return {
        .zone = ZoneId::Potager,
        .terrain = {.paths = PathCrossings::Joined(ZoneId::Potager, Paths()),
                    .waters = Waters(),
                    .crossings = {{{-1.6f, 5.9f}, {2.2f, 11.3f}},
                                  {{-13.1f, 8.5f}, {-10.9f, 12.7f}},
                                  {{20.3f, -20}, {21.7f, -17}}}},
        .ground = {.color = Color::Hex(0x6CB040),
                   .shade = Color::Hex(0x24402C),
                   .paint = PaintGround,
                   .paintFar = PaintCountryside},
        .clearings =
            {// Where fights and portraits are photographed
             {{0.3f, -4}, 8.5f},
             {{3.2f, -5.5f}, 8.5f},
             {{0, -24}, 5},
             {{12, -24}},
             {{6, -19}},
             {{-4, -11.5f}, 4},
             {{-18, -20}, 3},
             {{-2, 11}, 2},
             {{2, 11}, 2},
             {{-17, 25}},
             {{25, -16}},
             {{16, -25}},
             {{-25, 16}},
             // The hidden chests
             {{-22.99f, 5.6f}},
             {{-12.9f, -18.73f}},
             {{-22.37f, 21.12f}}},
        .lay = Lay,
        .transitionProps = {&Tuft, &Daisies, &Pebbles},
        .spawners = {{"Tomato", {-4, -10}, 3, 3},
                     {"Tomato", {-13, -3}, 2, 2.5f},
                     {"Carrot", {6, -2}, 2, 2.5f},
                     {"Carrot", {-17, 6}, 2, 2},
                     {"Cabbage", {10, -12}, 3, 2.5f},
                     {"Cabbage", {13, 5}, 2, 2},
                     {"Eggplant", {17, -6}, 3, 2.5f},
                     {"Eggplant", {-11, 19}, 2, 2},
                     {"BellPepper", {17, 16}, 1, 1.5f, RespawnKey::Elite},
                     {"KnifeKeeper", {-23, -17}, 1, 1, RespawnKey::MiniKnife},
                     {"ToqueKeeper", {26, -8}, 1, 1.5f, RespawnKey::MiniToque},
                     {"ApronKeeper", {17, 26}, 1, 1.5f, RespawnKey::MiniApron},
                     {"GiantPumpkin", {0, 21}, 1, 1, RespawnKey::Boss}},
        .skies = {.day = {.zenith = Color::Hex(0x5C9EE8),
                          .horizon = Color::Hex(0xF2E6D6),
                          .below = Color::Hex(0xA8C890),
                          .glow = Color::Hex(0xFFF0C8, 0.5f),
                          .glowYaw = 134,
                          .glowElevation = 47,
                          .clouds = Color::Hex(0xFFFDF6),
                          .cloudCover = 0.45f,
                          .cloudShade = Color::Hex(0xC8D0E4)},
                  .dusk = {.zenith = Color::Hex(0x3E4A98),
                           .horizon = Color::Hex(0xFFB07A),
                           .below = Color::Hex(0x8A7A60),
                           .glow = Color::Hex(0xFFC888, 0.85f),
                           .glowYaw = 20,
                           .glowElevation = 7,
                           .discSize = 2.5f,
                           .clouds = Color::Hex(0xFFC8A0),
                           .cloudCover = 0.35f,
                           .cloudShade = Color::Hex(0x8A6A90),
                           .stars = 0.15f}},
        .finish = AddAtmosphere,
    };
}

}  // namespace pelmora
