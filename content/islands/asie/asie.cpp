/*
 * Describes the Asian island as one Island value: its paths and water, ground colours, clearings,
 * enemies and two skies. Bridge and pond positions come from shared constants, so the paths, the
 * stream and the crossings meet at the same points. Placing the props and painting the ground are
 * passed on as functions, and AddPetals is passed as the finishing step.
 */
#include "content/islands/asie/asie.h"

#include "content/effects/air_materials.h"
#include "content/islands/asie/plan.h"
#include "content/islands/asie/props.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/weather.h"

namespace pelmora {
namespace {

using namespace Asie;

std::vector<Track> Paths() {
    // Side paths begin or end on a main one by repeating a point of it, such as {0, -20} or {-18,
    // -0.8}; move such a point in one list and the junction opens. The number after each list is
    // that path's width.
    return {
        {{{0, -28}, {0, -20}, {-0.5f, -13}, {0.2f, -6}, {0, 0}, {0.3f, 6}, {0.3f, 12}, {0, 21}, {0, 34}},
         2.5f},
        {{{-28, 0}, {-18, -0.8f}, {-9, 0.5f}, {0, 0}, {9, -0.5f}, {17, 0.7f}, {26, 0}, {34, 0}}, 2.2f},
        {{{0, -20}, {-6, -18.6f}, {-12, -18.8f}, {-16.6f, -16}, {-17.4f, -9}, {-18, -0.8f}}, 1.5f},
        {{{0, -20}, {6, -20.6f}, {10, -21.8f}, {13.6f, -22}}, 1.5f},
        {{{-18, -0.8f}, {-19, 4}, FootbridgePlace, {-18, 15}, {-18, 19}}, 1.5f},
        {{{0.3f, 13}, {7, 13}, {13, 14.8f}, {19, 14.2f}, {23, 16}}, 1.5f},
    };
}

std::vector<Watercourse> Waters() {
    constexpr Color Shallow = Color::Hex(0x58C8D8), Deep = Color::Hex(0x2878C0);
    // The stream passes through both bridge places, so moving either constant moves the water
    // along with the crossing.
    const Outline stream{{-26, 12.4f}, FootbridgePlace, {-11, 10.4f}, {-5, 8.8f}, BridgePlace,
                         {6, 8.4f},    {13, 10},        {20, 9.6f},   {26, 10.6f}};
    // Seven widths serve nine points, so they are spread over the stream's length and not matched
    // to points. The pond is a track too, but just 3.4 long in x and more than 5 wide, which makes
    // a pool; it also sets a flow of its own.
    return {{.track = {stream, {3.8f, 2.4f, 2.8f, 3, 3.2f, 2.6f, 3.8f}}, .shallow = Shallow, .deep = Deep},
            {.track = {{Pond - Vec2(1.6f, 0.2f), Pond, Pond + Vec2(1.8f, 0.2f)}, {5, 5.6f, 5.4f}},
             .shallow = Shallow,
             .deep = Deep,
             .flow = {0.06f, 0.03f}}};
}

void AddPetals(const IslandScene& /*scene*/) {
    // The petals share the material from AirMaterial, which is painted when first asked for, so
    // nothing here may recolour it for this island alone.
    auto& petals = SceneObject::Create("Atmosphère").Add<AsiePetals>();
    petals.petalMaterial = AirMaterial(Air::Petal);
    petals.rate = 26;
}

}  // namespace

// Each crossing is a box from the bridge's place minus BridgeHalfSize to the place plus it, so it
// follows the bridge. Clearings are literal positions: they do not move along with a chest or a
// camera. A clearing without a second number takes the default radius. The first five spawners set
// no RespawnKey; the elite, the mini-boss and the boss each name their own.
Island AsieIsland() {
    // Designated initialisers must keep the order in which Island declares its fields, and a field
    // left out keeps its default. Both skies use seed 3, so day and dusk draw their clouds from
    // the same seed.
    return {
        .zone = ZoneId::Asie,
        .terrain = {.paths = PathCrossings::Joined(ZoneId::Asie, Paths()),
                    .waters = Waters(),
                    .crossings = {{BridgePlace - BridgeHalfSize, BridgePlace + BridgeHalfSize},
                                  {FootbridgePlace - BridgeHalfSize, FootbridgePlace + BridgeHalfSize}}},
        .ground = {.color = Color::Hex(0x62BC86),
                   .shade = Color::Hex(0x1C4048),
                   .cliff = Color::Hex(0x787488),
                   .paint = PaintGround,
                   .paintFar = PaintMoss},
        .clearings =
            {// Where fights and portraits are photographed
             {{0.6f, -5.5f}, 8.5f},
             {{-4.4f, -19}},
             {{-8, -25}},
             {{-25, 8}},
             {{-25, -25}},
             {{18, 25}},
             {{25, -16}},
             // The hidden chests
             {{-18.8f, -13.57f}},
             {{12.76f, 19.01f}},
             {{-21.85f, 6.91f}}},
        .lay = Lay,
        .transitionProps = {&Sedge, &FallenBlossom, &BambooShoots, &Cobbles},
        .spawners = {{"SleepyMaki", {-6, -7}, 3, 2.5f},
                     {"Nigiri", {7, -9}, 3, 2.5f},
                     {"SteamedDumpling", {-14, -5}, 3, 2.5f},
                     {"YakitoriSkewer", {14, -3}, 3, 2.5f},
                     {"MatchaMochi", {-11, 15}, 3, 2.5f},
                     {"TempuraShrimp", {18, 15}, 1, 1.5f, RespawnKey::AsieElite},
                     {"GiantSteamer", {-18, 18}, 1, 1.5f, RespawnKey::AsieMini},
                     {"RamenDragon", {0, 21}, 1, 1, RespawnKey::AsieBoss}},
        // A hazy spring morning, and the dawn itself, the sun just up in the north-east over pink banks.
        .skies = {.day = {.zenith = Color::Hex(0x7CA4E4),
                          .horizon = Color::Hex(0xFAD8C8),
                          .below = Color::Hex(0x9CBCA8),
                          .glow = Color::Hex(0xFFE8C8, 0.55f),
                          .glowYaw = 142,
                          .glowElevation = 38,
                          .glowWidth = 34,
                          .clouds = Color::Hex(0xFFF4F4),
                          .cloudCover = 0.4f,
                          .cloudShade = Color::Hex(0xD8C0D8),
                          .seed = 3},
                  .dusk = {.zenith = Color::Hex(0x5C5CA8),
                           .horizon = Color::Hex(0xFFC0A4),
                           .below = Color::Hex(0xB88C98),
                           .glow = Color::Hex(0xFFE0B0, 0.9f),
                           .glowYaw = 20,
                           .glowElevation = 8,
                           .glowWidth = 40,
                           .discSize = 3,
                           .clouds = Color::Hex(0xFFB8C8),
                           .cloudCover = 0.45f,
                           .cloudShade = Color::Hex(0x9A78B0),
                           .stars = 0.06f,
                           .seed = 3}},
        .finish = AddPetals,
    };
}

}  // namespace pelmora
