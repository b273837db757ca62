/*
 * Describes one island as a value: its terrain, ground colours, clearings, spawners and skies,
 * plus callbacks that finish the scene later. The streets, canal and bridge crossings are made
 * first and handed to PathCrossings::Joined before they go into the island. The finishing callback
 * then reads back the scene's decor and picks out trains and neon shops by comparing object names
 * with model names. It therefore has to run once the decor's children exist, and it only knows
 * those whose names still match.
 */
#include "content/islands/ville/ville.h"

#include "content/effects/air_materials.h"
#include "content/islands/ville/plan.h"
#include "content/islands/ville/props.h"
#include "content/world/crossings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/zones/map_ville_zone.h"
#include "game/capture/ville_capture.h"
#include "game/world/fitting/zone_contract.h"

namespace pelmora {
namespace {

using namespace Ville;

// Each entry ties a prop to the colour of its tubes. The pointers can be constants although the
// props are defined elsewhere, since only their addresses are needed here; the model names are
// read when AddTownLife runs. Components may exceed 1, as in the portal's blue of 2.3.
constexpr std::pair<const Prop*, Color> NeonGases[] = {
    {&BurgerShop, {2.1f, 1.5f, 0.3f}}, {&PizzaShop, {0.6f, 2, 0.7f}},     {&DonutShop, {2.2f, 0.55f, 1.4f}},
    {&SodaShop, {0.4f, 1.7f, 2.1f}},   {&FriesShop, {2.2f, 0.9f, 0.35f}}, {&MetroPortal, {0.5f, 1.2f, 2.3f}}};

// The three streets overshoot to 34 units from the origin, one along y at x = 0 and two along x.
// The canal has its own reach and width from the plan, so moving it there moves the crossings
// below as well.
Terrain Land() {
    constexpr float Beyond = 34;
    Terrain land{.paths = {{{{0, -Beyond}, {0, Beyond}}, StreetWidth},
                           {{{-Beyond, HighStreet}, {Beyond, HighStreet}}, StreetWidth},
                           {{{-Beyond, StationRoad}, {Beyond, StationRoad}}, StreetWidth}},
                 .waters = {{.track = {{{-CanalReach, CanalLine}, {CanalReach, CanalLine}}, CanalWidth},
                             .flow = {0.25f, 0},
                             .bank = 0.5f}},
                 .hills = 0};
    // Each crossing is a rectangle given by its lowest and highest corners. Half of BridgeSize
    // goes either side of the point where the bridge meets the canal's centre line, so the
    // rectangle stays centred when the size changes.
    for (const float x : BridgePlaces)
        land.crossings.push_back(
            {Vec2(x, CanalLine) - BridgeSize / 2.0f, Vec2(x, CanalLine) + BridgeSize / 2.0f});
    return land;
}

// Expects the shop to have a renderer whose slot NeonSlot holds the tubes. The index is the number
// of neons already added, so phases run 0, 1.7, 3.4 and neighbours don't pulse together. Index 1,
// then 6, then 11 flickers: one sign in five, chosen by the order of the decor's children.
void AddNeon(MapVilleZone& town, SceneObject& shop, Color gas) {
    const std::size_t index = town.neons.size();
    town.neons.push_back({.renderer = shop.Find<Renderer>(),
                          .materialIndex = NeonSlot,
                          .color = gas,
                          .speed = 2.4f,
                          .phase = 1.7f * index,
                          .depth = 0.25f,
                          .flicker = index % 5 == 1});
}

/// It claims the town's title too.
void AddTownLife(const IslandScene& scene) {
    auto& town = SceneObject::Create("Atmosphère").Add<MapVilleZone>();
    town.steamMaterial = AirMaterial(Air::Steam);
    for (const Vec2 place : ManholePlaces) town.steamPoints.push_back(AtHeight(place, 0.1f));
    town.waterParticleMaterial = AirMaterial(Air::Speck);
    // This assignment replaces the whole list, so it must stay ahead of the loop that appends the
    // spouts. The square's jet rises from 0.1, near the ground, the others from SpoutHeight.
    town.fountainJets = {AtHeight(FountainSquare, 0.1f)};
    // A train past the end of the track is in a station's tunnel, wholly.
    town.trainTrack = MetroEnd + TrainLength / 2 + 0.15f;
    for (const Vec2 place : FountainPlaces) town.fountainJets.push_back(AtHeight(place, SpoutHeight));
    // Only direct children are visited: a train or shop nested under another object, or renamed
    // after it was laid, gets no movement or neon from here. The order of the children also
    // decides each sign's index in AddNeon.
    for (const Handle<SceneObject> prop : scene.decor.Children()) {
        if (prop->Name() == Train.model.name) town.trains.push_back(prop);
        for (const auto& [shop, gas] : NeonGases) {
            if (prop->Name() == shop->model.name) AddNeon(town, *prop, gas);
        }
    }
}

}  // namespace

// The callbacks capture nothing, so the returned island holds no reference to this call. The
// addTitle callback is deliberately empty, because AddTownLife already claims the title and a
// second one would compete with it. Clearings without a radius, and spawners without a RespawnKey,
// take the defaults of their types; the three keyed spawners each have a count of 1.
Island VilleIsland() {
    return {
        .zone = ZoneId::Ville,
        .terrain = PathCrossings::Joined(ZoneId::Ville, Land()),
        .ground = {.color = Color::Hex(0xB8B4D8),
                   .shade = Color::Hex(0x383060),
                   .cliff = Color::Hex(0xA87068),
                   .paint = PaintGround,
                   .paintFar = PaintSuburbs},
        .clearings =
            {// Where fights and portraits are photographed
             {{-6.5f, -13}, 8.5f},
             {{15, -24}, 5},
             {{15, -17}, 5},
             {{15, -10}, 5},
             {{26, -27}},
             {{-26, -27}},
             {{0.5f, 11.6f}},
             // The hidden chests
             {{-10.39f, 0.42f}},
             {{2.92f, 1.75f}},
             {{-14.77f, 21.68f}}},
        .lay = Lay,
        .transitionProps = {&Litter, &Flowers, &TrafficCone},
        .spawners = {{"Fries", {-6, -7}, 3, 2},
                     {"HotDog", {14, -11}, 3, 2.5f},
                     {"SodaCan", {-16, -11}, 3, 2.5f},
                     {"PizzaSlice", {14, 1}, 3, 2},
                     {"GlazedDonut", {-15, 15}, 3, 2},
                     {"GiantKebab", {18, 18}, 1, 1.5f, RespawnKey::VilleKebab},
                     {"ClubSandwich", {-21, -18}, 1, 1.5f, RespawnKey::VilleClub},
                     {"MaxiBurger", {0, 21}, 1, 1, RespawnKey::VilleBoss}},
        // Golden hour by day, the sun low in the south-west over the rooftops; at dusk it is setting there.
        .skies = {.day = {.zenith = Color::Hex(0x6C8CDC),
                          .horizon = Color::Hex(0xF4C4CC),
                          .below = Color::Hex(0xB4A4CC),
                          .glow = Color::Hex(0xFFD49C, 0.65f),
                          .glowYaw = 212,
                          .glowElevation = 38,
                          .glowWidth = 36,
                          .clouds = Color::Hex(0xFFF0E4),
                          .cloudCover = 0.4f,
                          .cloudShade = Color::Hex(0xD0A8C4)},
                  .dusk = {.zenith = Color::Hex(0x36307C),
                           .horizon = Color::Hex(0xFF9466),
                           .below = Color::Hex(0x8C5A78),
                           .glow = Color::Hex(0xFF8050, 0.9f),
                           .glowYaw = 218,
                           .glowElevation = 6,
                           .glowWidth = 48,
                           .discSize = 3,
                           .clouds = Color::Hex(0xFFA07C),
                           .cloudCover = 0.45f,
                           .cloudShade = Color::Hex(0x6C4C88)}},
        .finish = AddTownLife,
        .addTitle = [](SceneObject&) {},
        .addCapture = [](SceneObject& capture) { capture.Add<MapVilleCapture>(); },
        .addContract = [](SceneObject& object) -> ZoneContract& { return object.Add<VilleZoneContract>(); }};
}

}  // namespace pelmora
