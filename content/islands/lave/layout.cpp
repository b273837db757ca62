/*
 * Places Lave's props in passes, one for each part of the island, that Lay runs in order on one
 * shared Layout. The camp, the crossroads, the forge, the kitchen and the arena come first: they
 * set their pieces by hand and reserve their ground. The river, the wilds and the backdrop follow,
 * and they hold the scattering, so the reservations are already made when random props are strewn.
 * Places named in the plan are shared with the painters and the effects, while bare coordinates
 * belong to this layout alone.
 */
#include "content/islands/lave/plan.h"
#include "content/islands/lave/props.h"

namespace pelmora::Lave {
namespace {

// A square that reaches as far as given on each side: reach 2.1 about the origin runs from (-2.1,
// -2.1) to (2.1, 2.1). It hides Curves::Around in this namespace, which is why LayArena spells
// that one out.
Rect Around(Vec2 center, float reach) {
    return {center - reach, center + reach};
}

// Turns each prop by its own x, so that a group looks varied yet comes out the same each time: x =
// 4.6 gives 230 degrees. Two places with the same x get the same turn.
void PlaceEach(Layout& layout, const Prop& prop, const Outline& places, float scale = 1) {
    for (const Vec2 place : places) layout.Place(prop, place, {place.x * 50, scale});
}

void LayCamp(Layout& layout) {
    // The cauldron and the benches move with Hearth, as does the firelight painted under them; the
    // rest of the camp is set by coordinates and stays.
    layout.Place(Cauldron, Hearth);
    layout.Place(Bench, Hearth + Vec2(-1.7f, 0), {85});
    layout.Place(Bench, Hearth + Vec2(-0.5f, -1.8f), {15});
    layout.Place(Oven, {-4.9f, -16.4f}, {160});
    layout.Place(ChiliRack, {4.6f, -17.2f}, {195});
    layout.Place(Grill, {3.9f, -22.8f}, {20});
    layout.Place(Anvil, {-4.6f, -19.6f}, {30});
    layout.Place(Spit, {-7, -21.6f}, {15});
    layout.Place(PepperCrate, {-6.6f, -25.2f}, {20});
    layout.Place(PepperCrate, {-5.5f, -26.3f}, {-15, 0.85f});
    layout.Place(PepperCrate, {5.8f, -24}, {40});
    PlaceEach(layout, ChiliPlant, {{4.6f, -19.4f}, {5.2f, -20.5f}, {4.2f, -25}, {5, -25.8f}, {-4.4f, -27.6f}},
              1.2f);
    layout.Reserve(Around(IslandGrid::Camp, CampRadius));
}

/// Fights are held here, so nothing in the middle is solid.
void LayCrossroads(Layout& layout) {
    // The same lists place the painted firelight and the geysers' stains, so props and paint move
    // together.
    for (const Vec2 place : BrazierPlaces) layout.Place(Brazier, place);
    for (const Vec2 place : GeyserPlaces) layout.Place(Vent, place, {place.x * 30});
    PlaceEach(layout, Crack, {{3.4f, -11.6f}, {4, -5}, {-3.6f, -8}, {7.4f, -8}, {-3.2f, -13}}, 1.3f);
    PlaceEach(layout, Basalt, {{-6.4f, -4}, {8, 3.6f}, {10, -15.4f}, {-9.4f, -13.4f}});
    PlaceEach(layout, FireCrystals, {{-5.4f, -2.8f}, {6.6f, 2.6f}, {8.4f, -16.2f}});
    layout.Place(Drain, {0, 0}, {20});
    // Just covers the tiled floor of radius 2 that is painted at the crossroads.
    layout.Reserve(Around({0, 0}, 2.1f));
}

void LayForge(Layout& layout) {
    // Its fire faces the yard and the path that comes from the camp.
    layout.Place(Forge, ForgePlace, {55});
    layout.Place(Anvil, ForgeYard.center + Vec2(0.6f, -1), {10, 1.4f});
    layout.Place(Cauldron, ForgeYard.center + Vec2(2.4f, 2));
    layout.Place(GiantFork, {-17.4f, -26}, {200});
    layout.Place(Bench, {-19, -27.4f}, {-35});
    layout.Reserve(Around(ForgeYard.center, ForgeYard.radius));
}

void LayKitchen(Layout& layout) {
    layout.Place(Oven, Kitchen.center + Vec2(0, 3.4f), {180, 1.4f});
    layout.Place(Cauldron, Kitchen.center, {0, 1.3f});
    // Mirrors the grills and racks about the kitchen's middle: the racks stand 3.6 to either side,
    // turned 150 degrees on one and 210 on the other.
    for (const float side : {-1.0f, 1.0f}) {
        layout.Place(Grill, Kitchen.center + Vec2(side * 3, -0.6f), {side * 30});
        layout.Place(ChiliRack, Kitchen.center + Vec2(side * 3.6f, 2.4f), {180 + side * 30});
    }
    layout.Reserve(Around(Kitchen.center, Kitchen.radius));
    // Three rows of chili plants, 1.4 apart. The 2 added to each value puts them at y = -13.4,
    // -14.8 and -16.2.
    for (const float row : {-15.4f, -16.8f, -18.2f})
        layout.Line({{-28, row + 2}, {-21, row + 2}},
                    {.props = {&ChiliPlant}, .spacing = 1.2f, .jitter = 0.4f, .scale = 1.3f});
}

void LayRiver(Layout& layout) {
    layout.Place(Bridge, BridgeCenter, {.height = 0});
    // One wall along each side of the bridge, 4.8 long. They stand 3.6 apart, which leaves room
    // for the path of width 2.4.
    for (const float side : {-1.8f, 1.8f})
        layout.AddWall(BridgeCenter + Vec2(side, -2.4f), BridgeCenter + Vec2(side, 2.4f));
    layout.Place(Crater, CraterPlace);
    PlaceEach(layout, Basalt, {{-28.2f, 11.6f}, {28.2f, 10}}, 1.5f);
    layout.Scatter({.props = {&Cinders},
                    .count = 60,
                    .where = layout.BesideWater(0.9f, 1.5f),
                    .scale = {1, 1.8f},
                    .clump = 2});
}

void LayArena(Layout& layout) {
    using IslandGrid::Arena;
    // Each piece is placed twice, mirrored by the sign of its yaw. The second argument of at is
    // the distance outside the arena's rim, so nothing placed here stands on the fighting floor.
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float yaw, float beyond) {
            return Arena + XZ(Curves::Around(side * yaw, ArenaRadius + beyond));
        };
        layout.Place(GiantFork, at(138, 0.9f), {180});
        layout.Place(FireCrystals, at(120, 1), {0, 1.3f});
        layout.Place(GiantFork, at(100, 1.6f), {180, 1.3f});
        layout.Place(Basalt, at(78, 3), {0, 1.6f});
        // Low enough to stay in the north corridor.
        for (const float yaw : {22.0f, 55.0f}) layout.Place(Brazier, at(yaw, 0.8f));
    }
    layout.Place(StoveTop, Arena);
    layout.Reserve(Around(Arena, ArenaRadius));
}

void LayWilds(Layout& layout) {
    // With an upper limit as far off as 99, the lower one decides: props keep 1.8 away from the
    // lava.
    const Where dry = layout.BesideWater(1.8f, 99);
    layout.Hedge({.props = {&BasaltWall}, .spacing = 2.4f, .jitter = 0.15f});
    // These stay when the world thins the thicket out.
    PlaceEach(layout, Basalt, {{-26.5f, 26}, {-17, 27}}, 1.4f);
    PlaceEach(layout, FireCrystals, {{-21.5f, 24.5f}, {-25, 22}}, 1.5f);
    // A thicket that closes the corner, and gives way when the world opens the corner up.
    layout.Scatter({.props = {&BurntTree, &BurntTree, &BurntSnag},
                    .count = 70,
                    .area = {{-29.6f, 20.1f}, {-14.1f, 29.8f}},
                    .where = dry,
                    .scale = {0.6f, 1.45f},
                    .gap = 0.55f});
    // A few more trees over the square around the painted thicket, with a wider gap than in the
    // corner.
    layout.Scatter({.props = {&BurntTree},
                    .count = 12,
                    .area = Around(Thicket.center, Thicket.radius),
                    .where = dry,
                    .scale = {0.8f, 1.25f},
                    .gap = 0.9f});
    // No area is given here, so this mix is not tied to one corner as the two scatters before it
    // are.
    layout.Scatter({.props = {&Basalt, &Basalt, &FireCrystals, &BurntTree, &BurntTree},
                    .count = 70,
                    .where = dry,
                    .scale = {0.7f, 1.25f},
                    .gap = 0.7f,
                    .clump = 2,
                    .clumpRadius = 2.2f});
    layout.Scatter({.props = {&Crack}, .count = 60, .where = dry, .gap = 0.3f});
    layout.Scatter({.props = {&ChiliPlant},
                    .count = 44,
                    .where = layout.BesidePaths(0.5f, 1.2f),
                    .clump = 3,
                    .clumpRadius = 1.2f});
    layout.Scatter({.props = {&Cinders, &Cinders, &Sulphur}, .count = 150, .where = dry, .clump = 3});
}

void LayBackdrop(Layout& layout) {
    // Measures by the larger of the two coordinates, so it cuts out a square, not a circle: past
    // 37, (40, 5) counts but (30, 30) does not. The inner lambda copies outward, because it is
    // used after this call has returned.
    const auto beyond = [](float outward) {
        return [=](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > outward; };
    };
    layout.Place(Volcano, {6, 52}, {.height = 0});
    layout.Place(Volcano, {-58, 66}, {70, 0.8f});
    layout.Place(Volcano, {70, 48}, {200, 0.7f});
    // Two square rings of crags: smaller ones between 37 and 50, then larger ones between 54 and
    // 110, so that the far ones still show over the near.
    layout.Scatter(
        {.props = {&Crag}, .count = 90, .area = Around({}, 50), .where = beyond(37), .scale = {0.6f, 1.3f}});
    layout.Scatter(
        {.props = {&Crag}, .count = 90, .area = Around({}, 110), .where = beyond(54), .scale = {1.5f, 3.4f}});
}

}  // namespace

void Lay(Layout& layout) {
    // The order matters: a pass that reserves ground belongs before LayRiver, where the scattering
    // starts. A new pass must take a Layout& and return nothing, as the list needs one common
    // type.
    for (const auto lay :
         {LayCamp, LayCrossroads, LayForge, LayKitchen, LayArena, LayRiver, LayWilds, LayBackdrop})
        lay(layout);
}

}  // namespace pelmora::Lave
