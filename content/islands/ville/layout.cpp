/*
 * Places everything that stands in the town, one pass per theme, all working on the same Layout.
 * Lay runs the hedge first, then the fixed buildings, terraces, canal, streets, metro and arena,
 * and only then the scattered greenery and the skyline. The fixed passes reserve the areas they
 * need as they go, so they have to precede the scatters that fill what is left. Many positions
 * come from constants that the ground painting uses too, such as FountainPlaces, CanalLine, Lawns
 * and ArenaRadius, which keeps props and paint aligned.
 */
#include "content/islands/ville/plan.h"
#include "content/islands/ville/props.h"

namespace pelmora::Ville {
namespace {

constexpr float Terraced = 4.5f;  ///< From one building of a row to the next.

/// Eastwards from `first`, with their fronts to the camera.
void LayRow(Layout& layout, Vec2 first, const PropChoice& buildings) {
    // Three buildings from x 8.4 stand at 8.4, 12.9 and 17.4.
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Vec2 at = first + Vec2(Terraced * i, 0);
        layout.Place(*buildings[i], at, {180});
        // Each plot is 4 wide and 3.5 deep, which leaves half a metre between neighbours spaced
        // 4.5 apart.
        layout.Reserve({at - 2.0f, at + Vec2(2, 1.5f)});
    }
}

void LayBlocks(Layout& layout) {
    LayRow(layout, {-17.5f, -2.9f}, {&DonutShop, &BurgerShop});
    LayRow(layout, {8.4f, -3}, {&SodaShop, &BrickHouse, &PizzaShop});
    LayRow(layout, {-14.3f, 5}, {&FriesShop, &PizzaShop});
    LayRow(layout, {9.8f, 5}, {&BurgerShop, &DonutShop});
    LayRow(layout, {6.2f, -8.4f}, {&FriesShop});
    LayRow(layout, {23.6f, -11}, {&BurgerShop, &TealHouse});
    LayRow(layout, {23.6f, -19}, {&BrickHouse, &SodaShop});
    LayRow(layout, {-27.6f, -8.9f}, {&PizzaShop});
    LayRow(layout, {-13.4f, -22.6f}, {&PizzaShop});
    LayRow(layout, {-27.6f, 15.6f}, {&TealHouse, &DonutShop});
    LayRow(layout, {-10, 15.6f}, {&FriesShop});
    LayRow(layout, {10, 15.6f}, {&SodaShop});
    LayRow(layout, {23.1f, 15.6f}, {&PizzaShop, &BrickHouse});
    LayRow(layout, {-27.6f, 27.6f}, {&BrickHouse, &SodaShop, &TealHouse, &BrickHouse, &BurgerShop});
    LayRow(layout, {9.6f, 27.6f}, {&BurgerShop, &TealHouse, &DonutShop, &BrickHouse, &FriesShop});
}

void LayTerraces(Layout& layout) {
    layout.Place(FoodTruck, {-6.6f, -23.2f}, {180});
    // Taking the yaw from x gives each table its own angle without drawing on chance, the same on
    // each run: x 13 gives 520 degrees, which is 160. Several of these tables stand on the checked
    // discs that PaintGround draws, so a terrace and its tables have to move together.
    for (const Vec2 at : {Vec2(4.5f, -21), Vec2(13, 22.4f), Vec2(-24, -12), Vec2(-4.6f, 13.4f)})
        layout.Place(RedTable, at, {at.x * 40});
    layout.Place(AwningTable, {-12.2f, -5.6f}, {-488});
    for (const Vec2 at : {Vec2(6.9f, -22.6f), Vec2(-16.9f, -7), Vec2(15, 20.6f), Vec2(-22, -10.2f),
                          Vec2(4.9f, 13.4f), Vec2(-3.6f, -22.9f)})
        layout.Place(TealTable, at, {at.x * 40});
    layout.Place(TealTable, {4.7f, -13.6f});
    layout.Place(RedTable, {6.8f, -15.6f});
    layout.Place(Bench, {4.2f, -17}, {180});
    for (const float side : {-1.0f, 1.0f}) {
        layout.Place(Bench, {side * 5, 5.2f}, {180});
        layout.Place(Planter, {side * 3.4f, 5.2f});
        layout.Place(StreetLamp, {side * 6.6f, 5.2f});
    }
    layout.Place(Hydrant, {2.9f, -14});
    layout.Place(Bin, {3.8f, -23.8f});
    for (const Vec2 at : FountainPlaces) layout.Place(Fountain, at, {180});
    layout.Place(SplashPad, FountainSquare);
}

void LayCanal(Layout& layout) {
    for (const float x : BridgePlaces) {
        layout.Place(Bridge, {x, CanalLine}, {.height = 0});
        // Walls run along the bridge's two long sides only; both ends stay open for walking
        // across.
        for (const float side : {-0.5f, 0.5f})
            layout.AddWall(Vec2(x, CanalLine) + BridgeSize * Vec2(side, -0.5f),
                           Vec2(x, CanalLine) + BridgeSize * Vec2(side, 0.5f));
    }
    // Edge puts the kerb 0.2 outside the water's half width, and End carries the rows as far past
    // the canal's reach, so that the long sides meet the end stones.
    constexpr float Edge = CanalWidth / 2 + 0.2f, End = CanalReach + Edge, Kerbstone = 1.5f;
    for (const float side : {-1.0f, 1.0f}) {
        for (float x = -End + Kerbstone / 2; x < End; x += Kerbstone) {
            // A stone is left out when its centre falls within a bridge's width, which keeps the
            // way onto the bridge free.
            const auto isOver = [&](float bridge) { return std::abs(x - bridge) < BridgeSize.x / 2; };
            if (std::ranges::none_of(BridgePlaces, isOver))
                layout.Place(Quay, {x, CanalLine + side * Edge}, {.height = 0});
        }
        // Two stones turned by 90 degrees, centred 0.75 either side of the canal line, close each
        // end with 3 metres of kerb.
        for (const float z : {-0.75f, 0.75f}) layout.Place(Quay, {side * End, CanalLine + z}, {90, 1, 0});
    }
    // The negative height sinks the boats below ground level, and using x as the yaw turns each a
    // little differently.
    for (const float x : {-24.0f, -11.5f, -4.6f, 5.2f, 13.0f})
        layout.Place(Boat, {x, CanalLine + 0.4f}, {x, 1, -0.28f});
    // The filter opens three gaps in the row: 3.5 either side of the middle, and from 16.5 to 21.5
    // on both sides. At x -19 the second test gives 0, so nothing is placed there.
    layout.Line(
        {{-29, 11.7f}, {29, 11.7f}},
        {.props = {&Bench, &Planter, &StreetLamp, &Planter},
         .spacing = 2.6f,
         .yaw = 180,
         .where = [](Vec2 at) { return std::abs(at.x) > 3.5f && std::abs(std::abs(at.x) - 19) > 2.5f; }});
}

void LayStreets(Layout& layout) {
    for (const Vec2 at : ManholePlaces) layout.Place(Manhole, at);
    for (const Vec2 at : {Vec2(1.7f, -12.2f), Vec2(1.8f, -13.7f), Vec2(23, 2.3f), Vec2(25, 2.4f),
                          Vec2(-24, -1), Vec2(-25, -0.8f)})
        layout.Place(TrafficCone, at, {at.y * 30});
    for (const Vec2 at : {Vec2(8.4f, 2.1f), Vec2(-11, -26), Vec2(22.4f, -15)}) layout.Place(Taxi, at, {180});
    for (const Vec2 at : {Vec2(-17.4f, 2.1f), Vec2(7.6f, -28), Vec2(22.4f, -23), Vec2(-19, -28)})
        layout.Place(RedCar, at);
    for (const Vec2 at : {Vec2(2.8f, -24), Vec2(-2.8f, -24), Vec2(2.8f, -8.6f)}) layout.Place(StreetLamp, at);
    for (const float side : {-1.0f, 1.0f})
        layout.Line({{side * 16, -24.2f}, {side * 30, -24.2f}},
                    {.props = {&StreetLamp, &StreetTree, &Planter}, .spacing = 3.6f});
    layout.Line({{8.8f, -20}, {8.8f, -11.6f}}, {.props = {&StreetTree, &Planter}, .spacing = 2.8f});
    for (const float z : {-1.9f, 3.8f}) {
        // x is the western end of a 9.5 metre line, so the lines run from -30 to -20.5 and from
        // 20.5 to 30, mirror images of each other.
        for (const float x : {-30.0f, 20.5f})
            layout.Line({{x, z}, {x + 9.5f, z}}, {.props = {&Ketchup, &Mustard}, .spacing = 2.3f});
    }
}

void LayMetro(Layout& layout) {
    // Spans are placed by their centres, hence the half span at the start: the first one begins
    // exactly at -MetroEnd.
    for (float x = -MetroEnd + ViaductSpan / 2; x < MetroEnd; x += ViaductSpan)
        layout.Place(Viaduct, {x, MetroLine}, {.height = 0});
    // Half a portal's depth beyond the end of the track, so that each portal begins where the
    // viaduct stops.
    constexpr float Station = MetroEnd + PortalDepth / 2;
    layout.Place(MetroPortal, {-Station, MetroLine}, {90});
    layout.Place(MetroPortal, {Station, MetroLine}, {270});
    for (const float x : TrainStarts) layout.Place(Train, {x, MetroLine}, {.height = MetroHeight});
    // Covers viaduct and both portals from end to end, in a strip 3 metres wide.
    layout.Reserve({{-MetroEnd - PortalDepth, MetroLine - 1.5f}, {MetroEnd + PortalDepth, MetroLine + 1.5f}});
}

void LayArena(Layout& layout) {
    // Low enough to stay in the north corridor.
    layout.Ring(IslandGrid::Arena, ArenaRadius + 0.7f,
                {.props = {&Ketchup, &Mustard}, .spacing = 1.5f, .where = [](Vec2 at) {
                     // Drops the posts near x 0, which leaves openings 4.8 wide in the ring.
                     return std::abs(at.x) > 2.4f;
                 }});
    layout.Reserve({IslandGrid::Arena - ArenaRadius, IslandGrid::Arena + ArenaRadius});
}

void LayGreenery(Layout& layout) {
    for (const Rect lawn : Lawns) {
        const Rect area{lawn.min + 0.7f, lawn.max - 0.7f};
        // One tree per 11 square metres of the inset lawn, rounded down: a lawn of 10 by 8 shrinks
        // to 8.6 by 6.6, or 56.76, and gets 5 trees and a flower count of 10. An inset area under
        // 11 gets neither.
        const int plots = int(area.Size().x * area.Size().y / 11);
        layout.Scatter(
            {.props = {&StreetTree}, .count = plots, .area = area, .scale = {1, 1.2f}, .gap = 1.8f});
        layout.Scatter(
            {.props = {&Flowers}, .count = 2 * plots, .area = area, .clump = 3, .clumpRadius = 0.9f});
    }
    // Reserved ahead of the street furniture and the litter, which are scattered next, but after
    // the lawns are planted.
    layout.Reserve({{-13, -18.5f}, {-3, -8.5f}});
    layout.Scatter({.props = {&Bin, &Hydrant, &Planter},
                    .count = 22,
                    .where = layout.BesidePaths(0.6f, 1),
                    .scale = {1, 1},
                    .gap = 0.8f});
    layout.Scatter({.props = {&Litter}, .count = 16, .gap = 1.2f});
}

void LaySkyline(Layout& layout) {
    constexpr float Lot = 9;
    constexpr int Lots = 9;
    constexpr float BehindOverview = -57;  ///< The overview's camera stands at z -56.
    // A reference, so that the draws below advance the layout's own stream and not a copy.
    RandomStream& random = layout.Chance();
    for (int i = -Lots; i < Lots; ++i) {
        for (int j = -Lots + 1; j < Lots; ++j) {
            const Vec2 at = (Vec2(i, j) + 0.5f) * Lot;
            // Lot centres lie at odd multiples of 4.5, so 31.5 is skipped and 40.5 is the first
            // ring built, clear of the town itself.
            if (std::max(std::abs(at.x), std::abs(at.y)) < 36) continue;
            // The near south, over which the overview looks, stays low; behind it, towers close the portraits
            // taken towards the south.
            if (at.y < -36 && at.y > BehindOverview)
                layout.Place(StreetTree, at + random.InUnitDisc(), {0, 1.4f});
            else
                layout.Place(random.Below(3) ? Tower : BrickHouse, at, {180, random.Range(0.8f, 1.3f)});
        }
    }
}

}  // namespace

void Lay(Layout& layout) {
    layout.Hedge({.props = {&BrickWall}, .spacing = 2.4f});
    // The order matters: LayGreenery follows the passes that reserve ground. A new pass with fixed
    // places belongs before it.
    for (const auto lay :
         {LayBlocks, LayTerraces, LayCanal, LayStreets, LayMetro, LayArena, LayGreenery, LaySkyline})
        lay(layout);
}

}  // namespace pelmora::Ville
