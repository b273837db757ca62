#include "content/islands/bonbons/plan.h"
#include "content/islands/bonbons/props.h"

namespace pelmora::Bonbons {
namespace {

Rect Around(Vec2 center, float reach) {
    return {center - reach, center + reach};
}

/// Each faces the camera, more or less.
void PlaceEach(Layout& layout, const Prop& prop, const Outline& places, float scale = 1) {
    for (const Vec2 place : places) layout.Place(prop, place, {layout.Chance().Range(155, 205), scale});
}

// The world keeps a way clear from each open edge, and takes away what stands taller than a metre in it:
// what should stay keeps out of it, sails and all, or stays under that height.
void LayCamp(Layout& layout) {
    layout.Place(Fondue, Hearth, {.scale = 1.25f});
    // Out of the south corridor, so that it still stands behind the fire when the world opens it.
    layout.Place(Windmill, {-9.4f, -27.4f}, {60, 1.1f});
    PlaceEach(layout, Pouffe,
              {Hearth + Vec2(-1.5f, 0.4f), Hearth + Vec2(-1, -1.3f), Hearth + Vec2(0.8f, -1.4f)});
    // Square to the axes, as turned their boxes would take in ground round their walls.
    layout.Place(House, {-5, -16}, {180});
    layout.Place(GiantCupcake, {8.4f, -19.8f});
    layout.Place(GingerbreadMan, {5.4f, -18.2f}, {200});
    layout.Place(ToffeeHeap, {-3.4f, -21.4f}, {30, 1.2f});
    layout.Place(Macarons, {3.8f, -24.2f}, {25});
    PlaceEach(layout, Gumdrops, {{-3.2f, -28}, {3.6f, -27.4f}});
    PlaceEach(layout, Candle, {{-1.9f, -16.6f}, {1.7f, -16.6f}, {-1.8f, -26}, {1.8f, -26}});
    layout.Reserve(Around(IslandGrid::Camp, CampRadius + 0.3f));
}

/// Fights are held here, so what is solid keeps to the rim.
void LayCrossroads(Layout& layout) {
    // Where the macarons come out in numbers, east of the crossroads, the ground is left to them.
    // The second keeps its ground out of the fight round the combat centre.
    PlaceEach(layout, RedLollipop, {{-4.4f, 3.4f}, {5.3f, -14.1f}});
    PlaceEach(layout, BlueLollipop, {{-6.4f, 4.6f}, {-7, -11}, {6.6f, 3}});
    PlaceEach(layout, Doughnut, {{4, 3.8f}, {-9.8f, -3}});
    PlaceEach(layout, Gumdrops, {{-3.8f, -10.6f}, {6.2f, -2.6f}, {3.6f, -10.8f}});
    PlaceEach(layout, Macarons, {{-6.4f, -2.8f}, {6.4f, -7.2f}}, 0.8f);
    PlaceEach(layout, House, {{-11.6f, 4.2f}, {11.4f, -13.6f}});
    layout.Reserve(Around({0, 0}, 2.2f));
    // Where the monsters are lined up for their portrait.
    layout.Reserve({{-5.5f, -8.5f}, {5.5f, -1}});
}

void LayVillage(Layout& layout) {
    layout.Place(House, {-20.4f, -14.4f}, {180, 1.15f});
    layout.Place(House, {-26, -19.6f}, {90});
    layout.Place(GiantCupcake, {-12.6f, -17.4f}, {0, 1.3f});
    layout.Place(Windmill, {-23, -25.4f}, {160});
    layout.Place(Fondue, Village.center);
    PlaceEach(layout, GingerbreadMan, {{-22, -18.6f}, {-17.4f, -17}, {-12, -23.6f}});
    PlaceEach(layout, Cane, {{-16.2f, -18.6f}, {-23.6f, -16.4f}, {-9, -23}});
    layout.Reserve(Around(Village.center, Village.radius + 0.3f));
}

void LayTeaParty(Layout& layout) {
    layout.Place(GiantCupcake, TeaParty.center, {0, 1.5f});
    layout.Ring(TeaParty.center, 2.7f, {.props = {&Pouffe}, .spacing = 2.2f});
    PlaceEach(layout, GingerbreadMan, {{16.4f, -15.6f}, {22, -15.8f}});
    PlaceEach(layout, Doughnut, {{24.6f, -19}, {11, -25.4f}, {25, -6}}, 1.2f);
    layout.Place(Windmill, {24.4f, -10.2f}, {190});
    layout.Reserve(Around(TeaParty.center, TeaParty.radius + 0.3f));
}

void LayStream(Layout& layout) {
    layout.Place(Bridge, BridgeCenter, {.height = 0});
    for (const float side : {-1.85f, 1.85f})
        layout.AddWall(BridgeCenter + Vec2(side, -2.4f), BridgeCenter + Vec2(side, 2.4f));
    layout.Place(Fountain, Source, {.scale = 1.25f, .height = -0.1f});
    layout.Place(Doughnut, Basin, {.scale = 1.4f, .height = -0.4f});
    for (const Vec2 place :
         Outline{{-13, 10.3f}, {-8, 9.4f}, {-3.8f, 8.5f}, {4, 8.9f}, {9, 8.7f}, {12.4f, 9.4f}, {15.2f, 8.8f}})
        layout.Place(Raft, place, {place.x * 50, 0.85f, -0.36f});
    PlaceEach(layout, Cane, {{-3.2f, 11.8f}, {3.4f, 11.8f}, {-17, 13.2f}, {19.6f, 9.6f}});
    layout.Scatter({.props = {&Meringues, &SugarFlowers},
                    .count = 36,
                    .where = layout.BesideWater(0.9f, 1.5f),
                    .clump = 2});
}

void LayManor(Layout& layout) {
    layout.Place(House, {21.8f, 18.4f}, {180, 1.25f});
    layout.Place(Windmill, {27, 20}, {195, 1.1f});
    PlaceEach(layout, Cane, {{19.4f, 15.8f}, {23.2f, 14.4f}});
    PlaceEach(layout, GiantCupcake, {{13, 24}, {-13, 24}, {-25, 21}}, 1.2f);
    layout.Reserve(Around(Meadow.center, Meadow.radius));
}

void LayArena(Layout& layout) {
    using IslandGrid::Arena;
    // Low enough to stay in the north corridor.
    layout.Ring(Arena, ArenaRadius + 0.6f,
                {.props = {&Candle}, .spacing = 1.7f, .where = layout.BesidePaths(0.3f, 99)});
    PlaceEach(layout, RedLollipop, {{-5.8f, 15.4f}, {9.2f, 21}}, 1.1f);
    PlaceEach(layout, BlueLollipop, {{7.4f, 17.8f}, {-9.2f, 21}}, 1.1f);
    layout.Reserve(Around(Arena, ArenaRadius + 0.3f));
}

void LayWoods(Layout& layout) {
    const Where dry = layout.BesideWater(1.6f, 99);
    layout.Hedge({.props = {&WaferWall}, .spacing = 2.4f});
    PlaceEach(layout, RedLollipop, {{-25, -6.5f}, {-22, -9.6f}}, 1.3f);
    PlaceEach(layout, BlueLollipop, {{-27.6f, -8.8f}, {-18.8f, -6.6f}});
    layout.Scatter({.props = {&FlossTree}, .count = 36, .where = dry, .scale = {1, 1.2f}, .gap = 2});
    for (const Prop* lollipop : {&RedLollipop, &BlueLollipop})
        layout.Scatter({.props = {lollipop}, .count = 12, .where = dry, .scale = {1, 1.2f}, .gap = 1.8f});
    layout.Scatter({.props = {&Gumdrops, &Gumdrops, &Cane, &Doughnut, &Macarons},
                    .count = 40,
                    .where = dry,
                    .scale = {0.7f, 1.1f},
                    .gap = 1.2f});
    layout.Scatter(
        {.props = {&Dragees, &Meringues}, .count = 70, .where = layout.BesidePaths(0.4f, 0.9f), .clump = 2});
    layout.Scatter(
        {.props = {&SugarFlowers, &SugarFlowers, &Dragees, &Toffee}, .count = 120, .where = dry, .clump = 3});
}

/// The north side opens on nothing: a wall of cake closes it, with a giant lollipop before each seam.
void LayNorthRim(Layout& layout) {
    constexpr float Outward = 31.3f;
    // Slices a little wider than their spacing, so that the sea never shows between two of them.
    constexpr float Spacing = 9;
    for (int slice = -3; slice <= 3; ++slice) {
        const float x = Spacing * float(slice) + layout.Chance().Range(-0.1f, 0.1f);
        layout.Place(CakeCliff, {x, Outward + layout.Chance().Range(-0.3f, 0.3f)},
                     {180 + layout.Chance().Range(-6, 6), layout.Chance().Range(0.98f, 1.12f)});
        if (slice < 3)
            layout.Place(slice % 2 ? RimRedLollipop : RimBlueLollipop, {x + Spacing / 2, Outward - 0.9f},
                         {layout.Chance().Range(160, 200), layout.Chance().Range(2.2f, 2.6f)});
    }
}

void LayBackdrop(Layout& layout) {
    const Where beyond = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > 36; };
    for (float yaw = -110; yaw <= 110; yaw += 20)
        layout.Place(Pudding, XZ(Curves::Around(yaw, layout.Chance().Range(72, 92))),
                     {yaw, layout.Chance().Range(0.9f, 1.4f)});
    layout.Scatter({.props = {&FarFloss, &FarFloss, &RedLollipop},
                    .count = 110,
                    .area = Around({}, 52),
                    .where = beyond,
                    .scale = {1.2f, 1.9f},
                    .gap = 1});
    layout.Scatter({.props = {&FarFloss},
                    .count = 50,
                    .area = Around({}, 105),
                    .where = beyond,
                    .scale = {1.4f, 2.2f},
                    .clump = 3,
                    .clumpRadius = 6});
}

}  // namespace

void Lay(Layout& layout) {
    for (const auto lay : {LayCamp, LayCrossroads, LayVillage, LayTeaParty, LayManor, LayArena, LayStream,
                           LayNorthRim, LayWoods, LayBackdrop})
        lay(layout);
}

}  // namespace pelmora::Bonbons
