/*
 * Describes Lave as one Island value: terrain, ground painters, clearings, monsters, skies and
 * hooks. LaveIsland gathers the parts from small helpers, of which Paths and Lavas supply the
 * terrain and Skies the day and the dusk. AddEruptions and the capture hook are merely stored in
 * the Island, and act when whoever holds it calls them. The places come from the plan that the
 * ground and the layout also read, so that smoke, paint and props line up.
 */
#include "content/islands/lave/lave.h"

#include "content/effects/air_materials.h"
#include "content/islands/lave/plan.h"
#include "content/islands/lave/props.h"
#include "content/world/crossings.h"
#include "engine/render/renderer.h"
#include "game/atmosphere/zones/lave_ambience.h"
#include "game/capture/lave_capture.h"

namespace pelmora {
namespace {

using namespace Lave;

// Each entry is a line of points and a width. The first path stops at y = 5.2 and the second
// starts at 12.4, which leaves the lava river between them to the bridge. Paths that end at
// ForgeYard or Kitchen follow when those centres move.
std::vector<Track> Paths() {
    return {
        {{{0, -34}, {0, -20}, {-0.7f, -13}, {0.6f, -6}, {0, 0}, {0.2f, 3}, {0.3f, 5.2f}}, 2.4f},
        {{{0.3f, 12.4f}, {0, 21}, {0, 34}}, 2.4f},
        {{{-34, 0}, {-26, 0}, {-17, -0.8f}, {-8, 0.4f}, {0, 0}, {8, -0.8f}, {17, 0.7f}, {28, 0}}, 2.2f},
        {{{-2, -20.8f}, {-8, -21.2f}, {-13, -22.4f}, ForgeYard.center}, 1.6f},
        {{{0.6f, 14}, {8, 13.8f}, {14, 14.8f}, {18, 16}, Kitchen.center}, 1.5f},
        {{{0, 14}, {-8, 14}, {-14, 16}, {-18, 18.4f}, {-20.5f, 21.5f}}, 1.5f},
    };
}

// Gives the river and the pools the same look and rules, so that no lava can be waded through. The
// red of 1.5 in the deep colour is above the 1 that a hex colour tops out at.
Watercourse Molten(Track track) {
    return {.track = std::move(track),
            .liquid = Liquid::Lava,
            .shallow = Color::Hex(0x481C18),
            .deep = {1.5f, 0.62f, 0.14f},
            .wadeable = false};
}

std::vector<Watercourse> Lavas() {
    const Outline bed{{-25, 11}, {-19, 9.6f}, {-12, 10.6f}, {-5, 9},   BridgeCenter,
                      {6, 9.2f}, {13, 10},    {20, 9},      {25, 9.6f}};
    std::vector<Watercourse> lavas{Molten({bed, {3.6f, 2.6f, 2.8f, 3, 3, 2.6f, 3.6f}})};
    // A pool is a very short track: two points 0.8 apart, and a width of twice the radius, so a
    // radius of 1.5 gives a width of 3. The two points differ so that the track has a direction.
    for (const auto& [center, radius] : Pools)
        lavas.push_back(Molten({{center - Vec2(0.4f, 0), center + Vec2(0.4f, 0)}, 2 * radius}));
    return lavas;
}

void AddEruptions(const IslandScene& scene) {
    auto& air = SceneObject::Create("Atmosphère").Add<LaveAmbience>();
    air.emberMaterial = AirMaterial(Air::Glow);
    air.ashMaterial = AirMaterial(Air::Speck);
    air.smokeMaterial = AirMaterial(Air::Smoke);
    // These three repeat points of the river's bed in Lavas, its two ends and the bend at x = 6,
    // and must be moved along with it. The assignment replaces the whole list, so the pools have
    // to be added after it.
    air.pools = {{{-25, 0, 11}, 1.5f}, {{6, 0, 9.2f}, 1.2f}, {{25, 0, 9.6f}, 1.5f}};
    for (const auto& [center, radius] : Pools) air.pools.push_back({AtHeight(center, 0), radius});
    for (const Vec2 place : GeyserPlaces) air.geysers.push_back(AtHeight(place, VentHeight));
    // The great volcano is backdrop, which the world hides: a plume there would hang over the desert.
    air.volcanoes = {{AtHeight(CraterPlace, CraterHeight), 0.3f}};
    air.chimneys = {AtHeight(ForgePlace, ForgeHeight)};
    auto& pulse = air.Object().Add<LavaPulse>();
    // Picks the lava surfaces out of the ground by name, so the ground's children must exist
    // before this runs, and one under another name would not pulse.
    for (const auto& surface : scene.ground.Children()) {
        if (surface->Name() == "Lave") pulse.renderers.push_back(surface->Find<Renderer>());
    }
}

/// Smoke hangs over the whole sky, and the lava below lights its underside. The day's sun is a pale disc
/// through it; the evening's sinks low in the south-east, where the smoke thins.
IslandSkies Skies() {
    // From day to dusk the glow drops from 42 degrees to 9 and its disc grows from 2.2 to 3, while
    // the zenith darkens and the horizon brightens.
    return {.day = {.zenith = Color::Hex(0x3A2834),
                    .horizon = Color::Hex(0xD86038),
                    .below = Color::Hex(0x5C2418),
                    .glow = Color::Hex(0xFFC484, 0.55f),
                    .glowYaw = 142,
                    .glowElevation = 42,
                    .glowWidth = 24,
                    .discSize = 2.2f,
                    .clouds = Color::Hex(0x6C5A60),
                    .cloudCover = 0.8f,
                    .cloudShade = Color::Hex(0xE86A30),
                    .seed = 9},
            .dusk = {.zenith = Color::Hex(0x24182C),
                     .horizon = Color::Hex(0xF07A3C),
                     .below = Color::Hex(0x4A1A14),
                     .glow = Color::Hex(0xFFA860, 0.85f),
                     .glowYaw = 118,
                     .glowElevation = 9,
                     .glowWidth = 30,
                     .discSize = 3,
                     .clouds = Color::Hex(0x4C3848),
                     .cloudCover = 0.7f,
                     .cloudShade = Color::Hex(0xFF7838),
                     .seed = 4}};
}

}  // namespace

// The bridge's crossing is a rectangle given by two opposite corners, its centre minus and plus
// the half size. Clearings written with a centre alone, such as {-18, -14}, leave the radius to
// Clearing's default. The three spawners that name a RespawnKey each hold a single monster, while
// the others hold three.
Island LaveIsland() {
    return {
        .zone = ZoneId::Lave,
        .terrain = {.paths = PathCrossings::Joined(ZoneId::Lave, Paths()),
                    .waters = Lavas(),
                    .crossings = {{BridgeCenter - BridgeHalfSize, BridgeCenter + BridgeHalfSize}}},
        .ground = {.color = Color::Hex(0x444C60),
                   .shade = Color::Hex(0x100C14),
                   .cliff = Color::Hex(0x302C38),
                   .paint = PaintGround,
                   .paintFar = PaintAshfield,
                   .paintDetail = PaintBasaltGrain},
        .clearings =
            {// Where the chef fights, stands or is dropped for photographs
             {{3.2f, -7.5f}, 8.5f},
             {{0, -22}, 5},
             {{-18, -14}},
             {{-13, 17}},
             {{9, 14.5f}},
             {{-12, -4}},
             {{26, 0}},
             // The hidden chests
             {{-13.8f, 6.77f}},
             {{-22.49f, 17.1f}},
             {{24.39f, 14.44f}}},
        .lay = Lay,
        .transitionProps = {&Cinders, &Sulphur, &ChiliPlant},
        .spawners = {{"RedChili", {-6, -7}, 3, 2.5f},
                     {"GrilledSaucisse", {7, -9}, 3, 2.5f},
                     {"BurningMango", {-14, -5}, 3, 2.5f},
                     {"Popcorn", {14, -3}, 3, 2.5f},
                     {"MeltedMarshmallow", {-11, 15}, 3, 2.5f},
                     {"DragonChili", {18, 15}, 1, 1.5f, RespawnKey::LaveMiniDragon},
                     {"BlazingBarbecue", {-18, 18}, 1, 1.5f, RespawnKey::LaveMiniGrill},
                     {"ChiliMarmite", {0, 21}, 1, 1, RespawnKey::LaveBoss}},
        .skies = Skies(),
        .finish = AddEruptions,
        .addCapture = [](SceneObject& capture) { capture.Add<LaveCapture>(); },
    };
}

}  // namespace pelmora
