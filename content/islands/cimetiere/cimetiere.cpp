/*
 * Gathers what the game needs to raise one zone into a single Island value. CimetiereIsland calls
 * Land at once for the paths and the stream, but hands over the ground paint, the layout, the
 * title and the finishing air as functions, which run when the island's user calls them. Places
 * named in the plan, such as BridgeCenter and WitchCircle, are shared with the painting and the
 * layout, so that terrain, spawners, floors and props stay on the same spots.
 */
#include "content/islands/cimetiere/cimetiere.h"

#include "content/effects/air_materials.h"
#include "content/islands/cimetiere/plan.h"
#include "content/islands/cimetiere/props.h"
#include "content/world/crossings.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/cimetiere_atmosphere.h"
#include "game/capture/cimetiere_capture.h"

namespace pelmora {
namespace {

using namespace Cimetiere;

// The two long paths cross at the origin. The northward one meets the stream at BridgeCenter and
// the witch's path meets it at FootbridgeCenter. Each of these points stands in both the path and
// the stream, so moving the constant moves path, water and crossing together. The last two paths
// branch off one unit to either side of the northward path's point at -20.
Terrain Land() {
    const Outline northward{{0, -34}, {0.3f, -27},  {0, -20}, {-0.4f, -14}, {0.6f, -7},
                            {0, 0},   BridgeCenter, {0, 21},  {0.5f, 27}};
    const Outline eastward{{-34, 0}, {-22, -0.3f}, {-14, 0.4f}, {-7, -0.3f},
                           {0, 0},   {8, 0.6f},    {16, -0.4f}, {27, 0}};
    const Outline stream{{-26, 12.6f}, {-21, 11.6f}, FootbridgeCenter, {-7, 10.4f}, BridgeCenter,
                         {5, 10.8f},   {12, 9.8f},   {19, 8.4f},       {26, 10}};
    // Each crossing is a box reaching BridgeHalfSize to every side of its centre. LayStream builds
    // the bridges' side walls from the same constants, so walls and crossings keep the same
    // extent.
    return {
        .paths = {{northward, 2.4f},
                  {eastward, 2.1f},
                  {{{-14.6f, 1}, {-16.4f, 5.2f}, {-18.8f, 7.8f}, FootbridgeCenter, {-18.4f, 14}, WitchCircle},
                   1.6f},
                  {{{0.8f, 13.4f}, {4.6f, 15.8f}, {9, 16.8f}, {12.6f, 14.4f}, Enclosure}, 1.5f},
                  {{{1, -20}, {8, -20}, {16, -19.4f}, {22, -17.6f}, {26.4f, -16.4f}}, 1.5f},
                  {{{-1, -20}, {-8, -20.6f}, {-16, -21}, {-22, -18}, {-27, -16.4f}}, 1.5f}},
        .waters = {{.track = {stream, {3.8f, 2.4f, 2.6f, 2.6f, 2.3f, 2.6f, 4}},
                    .shallow = Color::Hex(0x78F0A0),
                    .deep = Color::Hex(0x18A070),
                    .flow = {0.25f, 0}}},
        .crossings = {{BridgeCenter - BridgeHalfSize, BridgeCenter + BridgeHalfSize},
                      {FootbridgeCenter - BridgeHalfSize, FootbridgeCenter + BridgeHalfSize}}};
}

// The base colour is black, so the hue comes from the emission alone, which is the given glow
// raised by a quarter. The bats' eyes use it as well as the wisps.
Ref<Material> WispMaterial(Color glow) {
    Ref<Material> material = Material::Lit("Feu follet", Colors::Black);
    material->emission = glow * 1.25f;
    return material;
}

void AddHauntings(const IslandScene&) {
    // Add has already constructed the component when it returns this reference, so
    // CimetiereAtmosphere cannot count on any of the materials or spots below while it is being
    // constructed.
    auto& air = SceneObject::Create("Ambiance").Add<CimetiereAtmosphere>();
    air.fogMaterial = AirMaterial(Air::Veil);
    air.glowMaterial = AirMaterial(Air::Glow);
    air.batMaterial = Material::Lit("Chauve-souris", Color::Hex(0x201830));
    air.batEyeMaterial = WispMaterial(Color::Hex(0xFFC030));
    air.wispMaterials = {WispMaterial(Color::Hex(0x70FFA0)), WispMaterial(Color::Hex(0xC080FF)),
                         WispMaterial(Color::Hex(0x70C0FF))};
    // These spots are world points with the height in the middle, while the plan's points are
    // flat: the 9 in the second spot is what a Vec2 of the plan holds as its y.
    air.fogSpots = {{{-8.5f, 0.4f, -3}, 4},
                    {{5, 0.4f, 9}, 5},
                    {{-16, 0.4f, 7}, 6},
                    {{18, 0.4f, -14}, 6},
                    {{0, 0.4f, 24}, 6}};
    // The number after each position is 0, 1 or 2, in step with the three wispMaterials above, and
    // each of them occurs twice. Removing a material means going over these numbers too.
    air.wispSpots = {{{4, 1.3f, -15}, 0},  {{-3.4f, 1.3f, 3}, 1}, {{4.5f, 1.3f, 13}, 2},
                     {{-19, 1.3f, -8}, 2}, {{19, 1.3f, 4}, 0},    {{-14, 1.3f, 23}, 1}};
    // Round the two towers, and off the cameras' near ground.
    air.batSpots = {{{-23, 8.4f, 27}, 2.5f}, {{6, 9, 28.5f}, 3}, {{-9, 5.5f, -9}, 3}, {{-12, 5.5f, 4}, 3}};
    air.moteSpots = {{{0, 1, -17}, 5}, {{0, 1, 21}, 6}, {{17, 1, 0}, 5}};
}

}  // namespace

// Designated initialisers must follow the order in which Island declares its members, so a new
// entry cannot be put just anywhere. Joined receives the same zone id that PaintGround passes to
// VergeFades. Clearings without a number keep the default radius of Clearing. The elite and the
// mini stand on Enclosure and WitchCircle, cut to whole coordinates by Int2, and these two and the
// boss are the spawners that carry a RespawnKey.
Island CimetiereIsland() {
    return {
        .zone = ZoneId::Cimetiere,
        .terrain = PathCrossings::Joined(ZoneId::Cimetiere, Land()),
        .ground = {.color = Color::Hex(0x4C6C6C),
                   .shade = Color::Hex(0x1C1430),
                   .cliff = Color::Hex(0x504058),
                   .paint = PaintGround,
                   .paintFar = PaintTurf},
        .clearings =
            {// Where fights and portraits are photographed
             {MoonDial, 9.4f},
             {{-18, -5}, 5},
             {{-18, -11}, 5},
             {{-18, -17}, 5},
             {{-18, -23}, 5},
             {{-3, -19}},
             {{0, 14}},
             {{18, 22}},
             {{22, -10}, 2.5f},
             {{-20, 22}},
             {{18, -24}},
             // The hidden chests
             {{24.56f, -1.1f}},
             {{-24.38f, 9.07f}},
             {{2.88f, 8.64f}}},
        .lay = Lay,
        .transitionProps = {&PaleGrass, &Pumpkin, &Nightshade},
        .spawners = {{"GhostMushroom", {-3, -7}, 3, 2.5f},
                     {"GhostMushroom", {-18, -15}, 2, 2},
                     {"GhostPumpkin", {7, -7}, 3, 2.5f},
                     {"VampireGarlic", {-15, -6}, 3, 2.5f},
                     {"MummyEggplant", {19, 4}, 3, 2},
                     {"SkeletonLeek", {14, -13}, 3, 2},
                     {"BrainCauliflower", Int2(Enclosure), 1, 1.5f, RespawnKey::CimetiereElite},
                     {"WitchSquash", Int2(WitchCircle), 1, 1.5f, RespawnKey::CimetiereMini},
                     {"GhostCoconut", {0, 21}, 1, 1, RespawnKey::CimetiereBoss}},
        // Moonlit both: by day the moon stands where the key light comes from, at dusk it rises over the
        // chapel in the north, a sharp full moon in a plum afterglow.
        .skies = {.day = {.zenith = Color::Hex(0x141238),
                          .horizon = Color::Hex(0x544A8C),
                          .below = Color::Hex(0x2E2850),
                          .glow = Color::Hex(0xC8D4FF, 0.55f),
                          .glowYaw = 208,
                          .glowElevation = 56,
                          .glowWidth = 24,
                          .discSize = 4,
                          .discEdge = 0.06f,
                          .clouds = Color::Hex(0x7C78B4),
                          .cloudCover = 0.22f,
                          .cloudShade = Color::Hex(0x2C2860),
                          .stars = 0.5f,
                          .seed = 7},
                  .dusk = {.zenith = Color::Hex(0x1C1844),
                           .horizon = Color::Hex(0xA8688C),
                           .below = Color::Hex(0x3A2848),
                           .glow = Color::Hex(0xFFE4B8, 0.7f),
                           .glowYaw = -4,
                           .glowElevation = 17,
                           .glowWidth = 22,
                           .discSize = 3.2f,
                           .discEdge = 0.06f,
                           .clouds = Color::Hex(0xD098B0),
                           .cloudCover = 0.3f,
                           .cloudShade = Color::Hex(0x3C2C64),
                           .stars = 0.4f,
                           .seed = 11}},
        .finish = AddHauntings,
        .addTitle = [](SceneObject& object) { object.Add<CimetiereZone>(); },
        .addCapture = [](SceneObject& capture) { capture.Add<CimetiereCapture>(); },
    };
}

}  // namespace pelmora
