/*
 * Sets out the props of the island and its surroundings on one Layout, which Lay hands through a
 * dozen steps in turn. Most steps place their landmarks by hand and then reserve the ground round
 * them; the borders and wild growth come late, to be scattered among what already stands. The list
 * of plots and their rows live here too, and the ground painter reads both, so a plot moved in
 * Plots takes its soil, ridges, frame and crop along. Many other coordinates are written out by
 * hand and must be kept in step with the painted yards.
 */
#include "content/islands/potager/animals.h"
#include "content/islands/potager/buildings.h"
#include "content/islands/potager/furniture.h"
#include "content/islands/potager/plan.h"
#include "content/islands/potager/plants.h"

namespace pelmora::Potager {
namespace {

// Height of whatever floats, a little under the height of 0 given to the jetties and the bridge.
constexpr float Afloat = -0.14f;

// A square and not a circle: reach is half its side, so its corners lie farther out.
// Curves::Around is another function, which takes a yaw and a radius, and must be named in full
// here.
Rect Around(Vec2 center, float reach) {
    return {center - reach, center + reach};
}

void LayPlots(Layout& layout) {
    for (const Plot& plot : Plots()) {
        if (plot.framed) layout.Place(BedFrame, plot.center);
        // Reserves the whole plot and not just its rows, bare headlands included.
        layout.Reserve({plot.center - plot.size / 2.0f, plot.center + plot.size / 2.0f});
        // Each row is a copy, since it is lengthened before planting.
        for (Outline row : plot.Rows()) {
            row = {row.front() - Vec2(0.3f, 0), row.back() + Vec2(0.3f, 0)};
            layout.Line(row, {.props = {plot.crop}, .spacing = 0.8f, .yaw = 180, .jitter = 0.3f});
        }
    }
    layout.Place(Scarecrow, {-22.4f, -12.6f}, {160, 1.15f});
    layout.Place(WateringCan, {-21.2f, -13}, {250});
    layout.Place(Wheelbarrow, {-11.4f, -13.2f}, {140});
    layout.Place(WateringCan, {2.5f, -8.6f}, {120});
    layout.Line({{-29.5f, -8.1f}, {-13, -8.1f}}, {.props = {&PicketFence}, .spacing = 1.75f});
    // The sunflowers stand north of the fence, so that seen from the south they rise behind it and
    // hide nothing of the beds.
    layout.Line({{-28, -7.2f}, {-18, -7.2f}},
                {.props = {&Sunflower}, .spacing = 1.1f, .yaw = 180, .jitter = 0.3f});
}

void LayCamp(Layout& layout) {
    layout.Place(Cauldron, Hearth);
    // The seats are set from Hearth and follow if it moves. The tent, stall and the rest have
    // fixed places and would have to be moved by hand.
    layout.Place(LogSeat, Hearth + Vec2(-1.7f, -0.5f), {70});
    layout.Place(LogSeat, Hearth + Vec2(-0.6f, -1.9f), {15});
    layout.Place(Tent, {-4.9f, -18.2f}, {180});
    layout.Place(Barrel, {-7.7f, -19.8f});
    layout.Place(Stall, {4.3f, -16.4f}, {200});
    layout.Place(AppleCrate, {4.2f, -18.4f}, {25});
    layout.Place(Barrel, {6.3f, -16.6f});
    layout.Place(Bunting, {-0.1f, -17.8f});
    layout.Place(Lantern, {8, -23.6f}, {180});
    layout.Place(Lantern, {-8.2f, -24});

    // A hen with three chicks, all within about 1 of her.
    layout.Place(WhiteHen, {3.3f, -22.4f}, {235});
    layout.Place(Chick, {3.9f, -23.1f}, {280});
    layout.Place(Chick, {3.2f, -23.4f}, {200});
    layout.Place(Chick, {4.2f, -22.3f}, {250});
    layout.Reserve(Around(IslandGrid::Camp, 3.1f));
    layout.Reserve(Around(Hearth, 1.8f));
}

void LayFarm(Layout& layout) {
    layout.Place(Cottage, CottagePlace, {CottageYaw});
    layout.Place(Barn, {-18.5f, -27.6f}, {0, 0.88f});
    layout.Place(Henhouse, {-12.6f, -26}, {200});
    layout.Place(Well, {-15.2f, -18.4f}, {20});
    layout.Place(Barrel, {-22.2f, -25.8f});
    layout.Place(HayBale, {-15, -26.5f}, {80});
    layout.Place(HayBale, {-14.9f, -27.7f}, {100});
    layout.Place(AppleCrate, {-22.3f, -19.6f}, {20});
    layout.Place(BrownHen, {-20.4f, -20.4f}, {130});
    layout.Place(WhiteHen, {-16.6f, -21.4f}, {220});
    layout.Place(CherryTree, {-28, -18}, {0, 1.1f});
    // These birds may stand on paths, as the yard is trodden ground with paths running into it.
    layout.Scatter({.props = {&WhiteHen, &BrownHen, &Chick},
                    .count = 5,
                    .area = Around({-13.5f, -23.5f}, 2.6f),
                    .scale = {1, 1.1f},
                    .gap = 0.3f,
                    .onPaths = true});
    // Comes last here, once the yard's own props and birds are down.
    layout.Reserve(Around(Farmyard, 3.8f));
}

void LayPond(Layout& layout) {
    layout.Place(Jetty, {21, -18.6f}, {.height = 0});
    layout.Place(Duck, {19.2f, -21.8f}, {.height = Afloat});
    layout.Place(Duck, {23, -22.4f}, {.scale = 0.85f, .height = Afloat});
    layout.Place(Reeds, {17.2f, -20.4f}, {40, 1.2f});
    layout.Place(Boulder, {16.4f, -22.9f}, {60, 0.8f});
    layout.Place(CherryTree, {27.4f, -18.6f}, {40, 1.1f});
    layout.Place(LogSeat, {22.9f, -16.3f}, {10});
    // The first three float on the pond; the other four are out on the stream.
    for (const Vec2 place : {Vec2(17.8f, -21.7f), Vec2(23.8f, -20), Vec2(21, -23.6f), Vec2(-25.5f, 10.8f),
                             Vec2(4.4f, 8.9f), Vec2(26, 10.2f), Vec2(-11, 10.6f)}) {
        // The turn is worked out from the place, so that lilies differ without a random draw: x of
        // 17.8 gives 712 degrees, which is 352, and its pad 1602, which is 162. Moving a lily
        // therefore turns it as well.
        layout.Place(WaterLily, place, {place.x * 40, 1, Afloat});
        layout.Place(LilyPad, place + Vec2(0.7f, -0.45f), {place.x * 90, 0.75f, Afloat});
    }
}

void LayStream(Layout& layout) {
    layout.Place(Bridge, BridgeCenter, {.height = 0});
    // Two walls, along the west and east edges of the bridge. The north and south ends stay open,
    // so it can be crossed but not stepped off sideways.
    for (const float side : {-0.5f, 0.5f})
        layout.AddWall(BridgeCenter + BridgeSize * Vec2(side, -0.5f),
                       BridgeCenter + BridgeSize * Vec2(side, 0.5f));
    layout.Place(Duck, {-4.6f, 8.8f}, {.scale = 0.9f, .height = Afloat});
    layout.Place(Signpost, {-2.5f, 4.9f}, {180});
    layout.Place(Jetty, {-12, 10.6f}, {.scale = 1.5f, .height = 0});
    layout.Place(Boulder, {-28.2f, 12.6f}, {0, 1.6f});
    layout.Place(Boulder, {-28.9f, 9.6f}, {100, 1.1f});
    // Reeds and the pebbles below are kept to a narrow strip of bank by their distance from water,
    // so they follow the shore if it is redrawn.
    layout.Scatter({.props = {&Reeds},
                    .count = 34,
                    .where = layout.BesideWater(0.2f, 0.5f),
                    .clump = 3,
                    .clumpRadius = 0.6f});
    layout.Scatter(
        {.props = {&Pebbles}, .count = 46, .where = layout.BesideWater(0.3f, 0.7f), .scale = {0.9f, 1.7f}});
}

void LayOrchard(Layout& layout) {
    for (const Vec2 place : {Vec2(-27.5f, 20), Vec2(-21.5f, 15), Vec2(-16, 19.5f), Vec2(-21, 25.5f)})
        layout.Place(AppleTree, place, {place.x * 50, 1.05f});
    for (const Vec2 place : {Vec2(-26.5f, 26.5f), Vec2(-16.3f, 14)})
        layout.Place(PearTree, place, {place.x * 50});
    layout.Place(AppleCrate, {-17.2f, 18}, {30});
    layout.Place(AppleCrate, {-20.2f, 14}, {70});
    layout.Place(Wheelbarrow, {-22.6f, 23.6f}, {250});
    layout.Line({{-18.5f, 28.4f}, {-14, 28.4f}},
                {.props = {&Beehive}, .spacing = 1.5f, .yaw = 180, .jitter = 0.4f});
    // The area takes in all the fruit trees above, so toadstools come up among them.
    layout.Scatter({.props = {&Toadstools}, .count = 12, .area = {{-30, 12}, {-9, 30}}});
}

void LayMill(Layout& layout) {
    layout.Place(Windmill, {24.6f, 18.6f}, {200});
    layout.Place(HayBale, {27.2f, 15.4f}, {30});
    layout.Place(Barrel, {21.8f, 18.4f});
    layout.Place(Scarecrow, {16.4f, 22}, {190, 1.1f});
    layout.Line({{21, 28.6f}, {29, 28.6f}},
                {.props = {&Sunflower}, .spacing = 1, .yaw = 180, .jitter = 0.3f});
    // Matches the last yard in PaintGround, a little inside its painted radius of 3. Move the two
    // together.
    layout.Reserve(Around({23.5f, 16}, 2.6f));
}

void LayPasture(Layout& layout) {
    // Two sides of a pen, west and north. They are 4.1 and 8.2 long, just 2 and 4 spans of 2.05,
    // so no rail is cut short at the corner or the end.
    layout.Line({{14.4f, -14.5f}, {14.4f, -10.4f}, {22.6f, -10.4f}},
                {.props = {&RailFence}, .spacing = 2.05f});
    layout.Place(Sheep, {16, -12}, {140});
    layout.Place(Sheep, {18.4f, -12.8f}, {230, 1.1f});
    layout.Place(Sheep, {19.8f, -13.8f}, {250, 0.65f});
    layout.Place(HayBale, {20.6f, -11.6f}, {5});
    layout.Place(Sheep, {18.6f, 4.6f}, {120});
    layout.Place(Hamper, Picnic + Vec2(0.3f, 0.3f), {195});
    // Covers the picnic cloth, which is 2.8 square and turned by 15 degrees, and so reaches about
    // 1.71 from its middle along either axis.
    layout.Reserve(Around(Picnic, 1.8f));
    layout.Place(Beehive, {9, -17}, {190});
    layout.Line({{9.6f, -16.6f}, {13, -16}},
                {.props = {&Sunflower}, .spacing = 1, .yaw = 180, .jitter = 0.3f});
}

void LayArena(Layout& layout) {
    using IslandGrid::Arena;
    // Each pass dresses one half of the rim and the other mirrors it. Nothing is placed within 40
    // degrees of yaw 0 or within 22 of yaw 180, so both ends stay open.
    for (const float side : {-1.0f, 1.0f}) {
        // Places by angle round the arena and distance beyond its edge. Bigger pumpkins need a
        // greater distance, or they would bulge over the floor: 1.3 at scale 1.5, but 2.4 at scale
        // 2.2.
        const auto at = [&](float yaw, float beyond) {
            return Arena + XZ(Curves::Around(side * yaw, ArenaRadius + beyond));
        };
        // Comes to 0 on one side and 180 on the other, so the two lanterns face opposite ways.
        layout.Place(Lantern, at(158, 0.4f), {90 + side * 90});
        layout.Place(Pumpkin, at(147, 0.8f), {side * 40, 1.25f});
        layout.Place(PalePumpkin, at(138, 0.6f));
        layout.Place(HayBale, at(127, 0.8f), {side * 127});
        layout.Place(Pumpkin, at(112, 1.3f), {0, 1.5f});
        layout.Place(PalePumpkin, at(97, 0.7f), {50, 1.2f});
        layout.Place(HayBale, at(84, 0.9f), {side * 84});
        layout.Place(Pumpkin, at(70, 2.4f), {0, 2.2f});
        // Low enough to stay in the north corridor.
        layout.Place(Pumpkin, at(50, 0.8f), {70, 0.98f});
        layout.Place(PalePumpkin, at(40, 0.7f));
    }
    // Vines keep 0.9 clear of the paths, so the ways into the arena are not overgrown. The 99 is
    // wider than the island, so it sets no upper limit in practice.
    layout.Ring(
        Arena, ArenaRadius + 1.2f,
        {.props = {&PumpkinVine}, .spacing = 1.7f, .jitter = 1, .where = layout.BesidePaths(0.9f, 99)});
    layout.Reserve(Around(Arena, ArenaRadius + 0.6f));
    // Vines are listed twice to make them as likely as both kinds of pumpkin together. The area is
    // the square over the pumpkin fallow that PaintFallows hoes round (9.6, 26.6).
    layout.Scatter({.props = {&Pumpkin, &PalePumpkin, &PumpkinVine, &PumpkinVine},
                    .count = 12,
                    .area = {{7, 24}, {12.4f, 29.4f}}});
}

void LayBorders(Layout& layout) {
    constexpr float PostOutward = 31, PostAlong = 7.7f;
    layout.Hedge({.props = {&HedgeRow}, .spacing = 2.4f, .jitter = 0.3f});
    for (const Side side : AllSides) {
        // A pair of posts on each side, 30 out and 7.7 either way from the middle, where the road
        // outside begins.
        for (const float along : {-PostAlong, PostAlong})
            layout.Place(GatePost, OnSide(side, PostOutward - 1, along));
    }
    // True in a square frame along the border, as the larger coordinate decides: (28, 3) passes,
    // but (20, 20) does not, though it is farther from the centre.
    const Where nearHedge = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > 27; };
    // Never below their own size, or a crown would come down over the chef's chest.
    layout.Scatter({.props = {&AppleTree, &PearTree, &CherryTree, &Poplar},
                    .count = 9,
                    .where = nearHedge,
                    .scale = {1, 1.2f},
                    .gap = 1.2f});
    layout.Scatter({.props = {&Bush, &BerryBush, &Boulder}, .count = 22, .where = nearHedge, .gap = 0.1f});
}

void LayWildGrowth(Layout& layout) {
    // Keeps the paved crossing at the centre clear, and so must come before the scatters below.
    layout.Reserve(Around({0, 0}, 2.3f));
    layout.Place(CherryTree, {-6.6f, 12.4f});
    layout.Place(AppleTree, {-9.4f, -27.4f}, {90});
    layout.Place(PearTree, {26.5f, -27}, {30});
    layout.Place(AppleTree, {6.8f, 4.6f}, {200});
    // Bulky growth stays at least 2 from the paths, while the flowers below may come as near as
    // 0.2.
    layout.Scatter({.props = {&Bush, &BerryBush, &Boulder},
                    .count = 20,
                    .where = layout.BesidePaths(2, 99),
                    .gap = 1,
                    .clump = 2,
                    .clumpRadius = 2});
    // One kind at a time, so that a clump is of a single flower and not a mixture. Listing the
    // flower twice gives about two blooms to a tuft. The first scatter lines the paths; the second
    // has no such condition.
    for (const Prop* flower : {&Daisies, &Poppies, &Cornflowers, &Buttercups}) {
        layout.Scatter({.props = {flower, flower, &Tuft},
                        .count = 20,
                        .where = layout.BesidePaths(0.2f, 0.9f),
                        .clump = 5});
        layout.Scatter({.props = {flower, flower, &Tuft}, .count = 16, .clump = 6, .clumpRadius = 1.1f});
    }
    layout.Scatter({.props = {&Tuft}, .count = 150, .clump = 3, .clumpRadius = 0.7f});
    layout.Scatter({.props = {&Pebbles}, .count = 40, .where = layout.BesidePaths(0.2f, 0.5f)});
}

void LayBackdrop(Layout& layout) {
    // Off the four roads, and low on the south side, over which the play camera looks.
    const auto between = [](float from, float to) {
        // The distances are captured by value, since the test is used after this call has
        // returned.
        return [=](Vec2 point) {
            const Vec2 away = glm::abs(point);
            // Distance is measured in squares round the island, and the south side counts as 4
            // nearer than it is. With a start of 34.5, a tree at (10, 37) stands, but one at (10,
            // -37) counts as 33 and does not, so southern trees begin at 38.5. The last condition
            // keeps a strip 3.5 wide clear on both sides of each road.
            const float outward = std::max(away.x, away.y) - (point.y < -away.x ? 4 : 0);
            return outward > from && outward < to && std::min(away.x, away.y) > 3.5f;
        };
    };
    layout.Place(Cottage, {-43, 6}, {130});
    layout.Place(Barn, {-44, -8}, {80});
    layout.Place(Windmill, {26, 70}, {190, 1.6f});
    // Tall poplars on the north side alone, behind the island as the camera sees it.
    layout.Scatter({.props = {&Poplar},
                    .count = 12,
                    .area = {{-20, 35}, {20, 41}},
                    .where = between(34, 41),
                    .scale = {1.4f, 2},
                    .gap = 1.2f});
    layout.Scatter({.props = {&FarTree},
                    .count = 110,
                    .area = Around({}, 45),
                    .where = between(34.5f, 44),
                    .scale = {0.9f, 1.5f}});
    // Far woods, in loose clumps of four. Nothing is scattered between them and the near belt, so
    // the painted fields show there.
    layout.Scatter({.props = {&FarTree},
                    .count = 50,
                    .area = Around({}, 140),
                    .where = between(50, 140),
                    .scale = {1.2f, 2},
                    .clump = 4,
                    .clumpRadius = 8});
}

}  // namespace

std::vector<Outline> Plot::Rows() const {
    constexpr float Headland = 0.55f;
    // Only whole gaps count, so a plot less deep than RowGap has no rows at all.
    const int count = int(size.y / RowGap);
    std::vector<Outline> rows;
    for (int i = 0; i < count; ++i) {
        // Centres the rows on the plot: three lie at -RowGap, 0 and RowGap, two at half a gap
        // either way. The 2.0f matters, as whole-number division would push an even number of rows
        // off centre. Rows stop a headland short of both edges, so a plot must be wider than 1.1.
        const Vec2 middle = center + Vec2(0, RowGap * (i - (count - 1) / 2.0f)),
                   half(size.x / 2 - Headland, 0);
        // West end first; LayPlots relies on it when it lengthens the row.
        rows.push_back({middle - half, middle + half});
    }
    return rows;
}

// Built afresh at each call. Fields are given by position, so the wheat has to spell out false for
// framed to reach the colour of its ridges.
std::vector<Plot> Plots() {
    constexpr Color Stubble = Color::Hex(0xD4A43C);
    // Framed plots take their size from the frame itself, so soil and rows fit it if the model
    // changes.
    const Vec2 bed = BedFrame.size;
    return {
        {{-26, -10}, bed, &TomatoPlant, true},
        {{-20.6f, -10}, bed, &RedLettuce, true},
        {{-15.2f, -10}, bed, &CarrotTop, true},
        {{-26, -14}, bed, &Lettuce, true},
        {{-17.6f, -14}, bed, &Strawberries, true},
        {{4.3f, -11}, {3.8f, 3}, &CarrotTop},
        {{-4.4f, -5.4f}, {3.8f, 3}, &Strawberries},
        {{4.9f, -4.6f}, {3.8f, 2.1f}, &RedLettuce},
        {{-5.6f, 4}, {3.8f, 2.1f}, &Lettuce},
        {{4.6f, -28.4f}, {3.8f, 2.1f}, &RedLettuce},
        {{-4.4f, -28.8f}, {3.8f, 2.1f}, &Seedling},
        {{11.5f, -5}, {4.6f, 3.9f}, &Seedling},
        {{-14.2f, 3.8f}, {4.6f, 2.1f}, &Lavender},
        {{11, -27.4f}, {5.4f, 3}, &Lettuce},
        {{13, 20.5f}, {5.4f, 4.8f}, &Wheat, false, Stubble},
        {{25.5f, 24.8f}, {7, 3.9f}, &Wheat, false, Stubble},
        {{24, -3.9f}, {5.4f, 2.1f}, &Strawberries},
        {{-24.5f, -3.8f}, {5.4f, 2.1f}, &CarrotTop},
        {{-26.5f, 3.8f}, {3.8f, 2.1f}, &Lavender},
    };
}

// The order is part of the design: landmarks and reserved ground first, then borders and wild
// growth. A new step with fixed places belongs before LayBorders.
void Lay(Layout& layout) {
    for (const auto lay : {LayPlots, LayCamp, LayFarm, LayPond, LayStream, LayOrchard, LayMill, LayPasture,
                           LayArena, LayBorders, LayWildGrowth, LayBackdrop})
        lay(layout);
}

}  // namespace pelmora::Potager
