/*
 * Furnishes the island by running ten laying functions in a fixed order over one shared Layout,
 * which collects the props, walls and reserved rectangles. Each function deals with one district:
 * most props stand at written coordinates, and scatters fill in between them. The places, sizes
 * and gravel beds come from the plan that the ground painting also uses, so many numbers here pair
 * with a painted floor. All rectangles are reserved before the borders, undergrowth and backdrop
 * are scattered.
 */
#include "content/islands/asie/plan.h"
#include "content/islands/asie/props.h"

namespace pelmora::Asie {
namespace {

// Shared by the carps and the lotuses, so that both lie at one level, a little below zero.
constexpr float Afloat = -0.14f;

// The reach is half the size: a reach of {4.5, 5} gives a rectangle of 9 by 10. Halve a full size
// before passing it in.
Rect Around(Vec2 center, Vec2 reach) {
    return {center - reach, center + reach};
}

// Takes one random turn for each place, in list order. A prop that has to face a certain way is
// placed on its own with a written turn instead.
void PlaceAll(Layout& layout, const Prop& prop, const Outline& places) {
    for (const Vec2 place : places) layout.Place(prop, place, {layout.Chance().Range(0, 360)});
}

void LayGravel(Layout& layout) {
    for (const GravelBed& bed : GravelBeds) {
        // The scale doubles as a switch: a bed whose stoneScale is zero or less gets cobbles at a
        // fixed 1.7. The turn comes from the bed's own position, so it stays the same however many
        // random draws come before it.
        if (bed.stoneScale > 0)
            layout.Place(StandingStones, bed.stones, {bed.center.x * 20, bed.stoneScale});
        else
            layout.Place(Cobbles, bed.stones, {bed.center.x * 20, 1.7f});
        // bed.size is the full size, so half of it reserves exactly the rectangle that PaintGravel
        // covers with furrows.
        layout.Reserve(Around(bed.center, bed.size / 2.0f));
    }
    layout.Place(StandingStones, {-21.8f, -16.4f}, {70, 0.6f});
    layout.Reserve({{-24.4f, -11}, {-20, -7}});  // The view from the path to the great bed.
}

void LayCamp(Layout& layout) {
    layout.Place(NoodleStall, {-5.6f, -22.4f}, {120});
    layout.Place(TeaTable, {-4.2f, -26}, {10});
    layout.Place(TeaTable, {4.2f, -17.9f}, {-20});
    layout.Place(Parasol, {5.3f, -16.9f});
    layout.Place(Basin, {3.9f, -22.2f}, {200});
    layout.Place(PaperLantern, {-2.6f, -16.6f});
    // Hung outwards, and back from the path, out of the way of the cameras on the camp and the gathering.
    layout.Place(PaperLantern, {2.9f, -17.4f});
    PlaceAll(layout, CherryTree, {{-5.2f, -15.4f}, {8.4f, -14.6f}, {-10.4f, -22}});
    // The crest painted here has a radius of 2.7 and a border of 0.15, so a reach of 2.9 just
    // covers it.
    layout.Reserve(Around(IslandGrid::Camp, Vec2(2.9f)));
    layout.Reserve({{-3.4f, -27}, {0, -21}});  // The view up the main path.
}

void LayPond(Layout& layout) {
    // An open line, not a loop: it starts on the west side at -20.4, runs round by north, east and
    // south, and ends on the west side at -23.6. The 3.2 metres left between are the way in,
    // centred on -22 like the small terrace painted at the path's end. Closing the line would shut
    // the pond off.
    const Outline wall{{13, -20.4f}, {13, -17.5f}, {25, -17.5f}, {25, -26.5f}, {13, -26.5f}, {13, -23.6f}};
    layout.Line(wall, {.props = {&PondWall}, .spacing = 1.5f});
    PlaceAll(layout, StoneLantern, {{14.1f, -18.7f}, {23.9f, -18.7f}, {14.1f, -25.3f}, {23.9f, -25.3f}});
    PlaceAll(layout, Maple, {{27.4f, -24}, {18, -5.8f}});
    layout.Place(CherryTree, {22, -15.8f});
    layout.Place(Bamboo, {27.6f, -18});
    // Flowering shrubs at the way in, where the path meets the west wall.
    PlaceAll(layout, Azalea, {{12, -18.7f}, {12, -25.3f}});
    PlaceAll(layout, Irises, {{12.3f, -19.8f}, {12.3f, -24.2f}, {11.6f, -26.2f}});
    // The first four lie within the pond's walls, the other five far outside them.
    const Outline carps{{17, -22.4f}, {18.6f, -21.2f}, {19.6f, -23}, {21.2f, -21.6f}, {-4.6f, 8.8f},
                        {4.6f, 8.4f}, {13, 10},        {-25, 12.2f}, {25, 10.4f}};
    // Even entries are red and odd ones gold. Steps of 80 degrees give nine carps nine different
    // headings: the sixth has 400, which is 40. A tenth would have 720 and face like the first.
    for (std::size_t i = 0; i < carps.size(); ++i)
        layout.Place(i % 2 ? GoldCarp : RedCarp, carps[i], {i * 80.0f, 1, Afloat});
    for (const Vec2 place : Outline{{16.2f, -21},
                                    {22.2f, -23},
                                    {20.2f, -20},
                                    {17.8f, -23.9f},
                                    {3, 9.4f},
                                    {-7.4f, 9.4f},
                                    {-12, 10.4f},
                                    {8, 8.7f},
                                    {19, 9.6f},
                                    {-22.6f, 11.2f}})
        layout.Place(Lotus, place, {place.x * 40, 1, Afloat});
    // The terrace is 12 by 9 with a joint of 0.1 around it; this reaches another 0.1 beyond on
    // each side.
    layout.Reserve(Around(Pond, {6.2f, 4.7f}));
}

void LayStream(Layout& layout) {
    for (const Vec2 place : {BridgePlace, FootbridgePlace}) {
        layout.Place(RedBridge, place, {.height = 0});
        // One wall along each long side, from -0.9 to 0.9 of the half length. The ends stay open,
        // so that the bridge can be walked on to.
        for (const float side : {-1.0f, 1.0f})
            layout.AddWall(place + BridgeHalfSize * Vec2(side, -0.9f),
                           place + BridgeHalfSize * Vec2(side, 0.9f));
        layout.Reserve(Around(place, BridgeHalfSize));
    }
    PlaceAll(layout, StoneLantern, {{-2.5f, 4.8f}, {3.1f, 4.8f}, {-9.6f, -1.8f}, {10, 1.8f}, {18.6f, -1.8f}});
    PlaceAll(layout, CherryTree, {{-5.6f, 4.4f}, {15, 4.6f}, {-6, 12.8f}, {-26.6f, 3.6f}, {10, 16.6f}});
    PlaceAll(layout, Maple, {{-22.6f, 16}});
    PlaceAll(layout, Azalea, {{4.6f, 4.2f}, {6, 5}, {-2.4f, -28.2f}, {2, -29}});
    // Irises are listed twice and so make up two of the three entries to pick from.
    layout.Scatter({.props = {&Irises, &Irises, &Sedge},
                    .count = 44,
                    .where = layout.BesideWater(0.2f, 0.6f),
                    .clump = 3,
                    .clumpRadius = 0.6f});
    layout.Scatter(
        {.props = {&Cobbles}, .count = 60, .where = layout.BesideWater(0.2f, 0.7f), .scale = {1, 1.8f}});
}

void LayTemples(Layout& layout) {
    layout.Place(Pagoda, PagodaPlace, {180});
    layout.Place(Belfry, BelfryPlace, {180});
    layout.Place(TeaHouse, TeaHousePlace, {180});
    // Table and basin are offsets from the tea house and move with it; the lanterns and trees
    // below have coordinates of their own and do not.
    layout.Place(TeaTable, TeaHousePlace + Vec2(2.2f, -3.4f));
    layout.Place(Basin, TeaHousePlace + Vec2(-3, -3.2f), {160});
    PlaceAll(layout, StoneLantern, {{-21.6f, 18.6f}, {-14.4f, 18.6f}, {21.4f, 20.4f}, {-23, -22}});
    PlaceAll(layout, CherryTree, {{-24.6f, 22}, {-11.6f, 24}, {27, 23.6f}, {-26.6f, -20.6f}, {-12.4f, -12}});
    PlaceAll(layout, Pine, {{17.4f, 19.6f}, {-13, -15.8f}, {22.6f, 26.6f}});
    // These three match the terraces painted in PaintGround, 9 by 10, 6 by 6 and 8 by 7, with the
    // same shifts. Change both together.
    layout.Reserve(Around(PagodaPlace - Vec2(0, 1.5f), {4.5f, 5}));
    layout.Reserve(Around(BelfryPlace, Vec2(3)));
    layout.Reserve(Around(TeaHousePlace - Vec2(0, 1), {4, 3.5f}));
}

void LayArena(Layout& layout) {
    constexpr float GateLine = 15.6f;
    // Tall enough to frame the dragon from the bridge, and to pass over the cameras of the arena.
    constexpr float GateScale = 1.6f;
    layout.Place(RedGate, {0, GateLine}, {.scale = GateScale});
    for (const float side : {-1.0f, 1.0f}) {
        // Scaled like the gate itself, so that the walls stay at its posts when GateScale changes.
        // The stone lanterns at 5.6 do not follow.
        const float post = side * GateHalfSpan * GateScale;
        layout.AddWall({post, GateLine - 0.3f}, {post, GateLine + 0.3f}, 0.6f);
        layout.Place(StoneLantern, {side * 5.6f, 16.8f});
        for (const float z : {20.0f, 23.0f, 26.0f})
            layout.Place(PaperLantern, {side * 8.2f, z}, {90 + side * 90});
    }
    // The upper bound of 99 is more than the island measures, which leaves the 0.4 metres beside
    // the paths as the limit that counts.
    layout.Ring(
        IslandGrid::Arena, ArenaRadius + 0.6f,
        {.props = {&Irises, &Cobbles}, .spacing = 1, .jitter = 0.5f, .where = layout.BesidePaths(0.4f, 99)});
    layout.Reserve(Around(IslandGrid::Arena, Vec2(ArenaRadius)));
    layout.Reserve(Around({0, 0}, Vec2(2.2f)));
}

void LayPlantations(Layout& layout) {
    const Rect grove{{-30, -8.6f}, {-23.6f, -3}};
    layout.Line({{-29.5f, -9}, {-25, -9}}, {.props = {&BambooFence}, .spacing = 1.8f});
    // Sparse enough for the chef to walk between the stems; one stands where the vegetation view looks for
    // it.
    layout.Place(Bamboo, {-24.8f, -7.6f}, {40});
    layout.Scatter({.props = {&Bamboo}, .count = 9, .area = grove, .scale = {1, 1.2f}, .gap = 1.2f});
    layout.Scatter({.props = {&BambooShoots}, .count = 22, .area = grove});
    // Three rows 2.2 metres apart, each bowed by 0.4 in the middle.
    for (const float z : {-8.6f, -10.8f, -13.0f})
        layout.Line({{16, z}, {22, z + 0.4f}, {29, z}},
                    {.props = {&TeaBush}, .spacing = 1.4f, .jitter = 0.2f});
    // Low enough to stay in the east corridor.
    layout.Place(TeaTable, {23, -4.6f}, {-15});
    layout.Place(Parasol, {12.8f, -10.6f});
    layout.Place(TeaTable, {12.6f, -12.2f}, {30});
    PlaceAll(layout, Bamboo, {{10.6f, -17.6f}, {10.4f, -27}, {-9.6f, 5.4f}, {18.4f, 5}, {-21, -3.4f}});
    // North of the east way out, clear of its corridor.
    layout.Place(CherryTree, {25.6f, 13.6f});
    layout.Place(Azalea, {26.4f, 8});
}

void LayBorders(Layout& layout) {
    // The south-west corner, behind the tea house: a lantern among autumn and spring colours.
    layout.Place(StoneLantern, {-28.6f, -28.6f}, {45});
    layout.Place(Maple, {-27.8f, -25.6f});
    layout.Place(CherryTree, {-22.8f, -28.6f});
    PlaceAll(layout, Azalea, {{-29, -23.2f}, {-25.6f, -28.9f}});
    // A square band along all four sides: (28, 3) is in it, (20, 20) is not.
    const Where nearWall = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > 27; };
    layout.Hedge({.props = {&GardenWall}, .spacing = 2.6f});
    // The area begins at -22, so together with nearWall it leaves out the south side, and these
    // tall plants come up along the other three. The shrubs below have no such area.
    layout.Scatter({.props = {&Bamboo, &Bamboo, &Pine, &CherryTree},
                    .count = 18,
                    .area = {{-30, -22}, {30, 30}},
                    .where = nearWall,
                    .scale = {1, 1.2f},
                    .gap = 1.6f});
    layout.Scatter(
        {.props = {&Azalea, &Azalea, &StandingStones}, .count = 26, .where = nearWall, .gap = 1.2f});
}

void LayUndergrowth(Layout& layout) {
    layout.Scatter({.props = {&Azalea}, .count = 26, .where = layout.BesidePaths(0.9f, 2.5f), .gap = 0.6f});
    layout.Scatter(
        {.props = {&Irises, &Sedge}, .count = 46, .where = layout.BesidePaths(0.2f, 0.8f), .clump = 4});
    layout.Scatter({.props = {&FallenBlossom}, .count = 70, .clump = 3});
    layout.Scatter({.props = {&Sedge, &Sedge, &Sedge, &BambooShoots, &Cobbles}, .count = 130, .clump = 3});
}

// The filter starts the backdrop 35 metres out, but 40 on the south: (0, 38) passes, while (0,
// -38) gives only 33 and is refused.
void LayBackdrop(Layout& layout) {
    // Further off on the south side, over which the play camera looks.
    const Where beyond = [](Vec2 point) { return std::max({std::abs(point.x), point.y, -point.y - 5}) > 35; };
    layout.Place(Mountain, {-30, 125}, {.height = 0});
    layout.Place(Mountain, {60, 120}, {70, 0.7f, 0});
    layout.Place(Pagoda, {34, 62}, {200, 1.6f});
    layout.Scatter({.props = {&DistantCherry, &DistantCherry, &DistantPine, &DistantMaple, &Bamboo},
                    .count = 130,
                    .area = Around({}, Vec2(62)),
                    .where = beyond,
                    .scale = {1.2f, 2},
                    .gap = 3});
}

}  // namespace

// The order matters: LayBorders and what follows scatter widely, so a function that reserves
// ground belongs before them. The list holds plain function pointers, so a new entry needs the
// same signature.
void Lay(Layout& layout) {
    for (const auto lay : {LayGravel, LayCamp, LayPond, LayTemples, LayArena, LayPlantations, LayStream,
                           LayBorders, LayUndergrowth, LayBackdrop})
        lay(layout);
}

}  // namespace pelmora::Asie
