#include "content/islands/glace/plan.h"
#include "content/islands/glace/props.h"

namespace pelmora::Glace {
namespace {

void LayCamp(Layout& layout) {
    layout.Place(Campfire, Hearth, {.scale = 0.92f});
    layout.Place(LogSeat, Hearth + Vec2(-1.7f, -0.2f), {80});
    layout.Place(LogSeat, Hearth + Vec2(-0.2f, -1.8f), {10});
    layout.Place(Igloo, CampIgloo, {165, CampIglooScale});
    layout.Place(SorbetCart, {6.8f, -14.6f}, {215});
    layout.Place(Garland, {-9.4f, -21.3f}, {80});
    layout.Place(CoolBox, {-6.5f, -24.8f}, {70});
    layout.Place(Skis, {-8.4f, -22.8f}, {110});
    layout.Place(Sled, {3.9f, -23.6f}, {140});
    layout.Place(Penguin, {4.3f, -19}, {220});
    layout.Place(Penguin, {4.9f, -19.7f}, {200, 0.7f});
    layout.PlaceEach(Shards, {{-3.4f, -27.6f}, {3.6f, -26}, {4.4f, -28.4f}, {-5, -28.8f}}, 1.5f);
    layout.Reserve(SquareAround(IslandGrid::Camp, CampRadius + 0.2f));
    layout.Reserve(SquareAround(Hearth, 1.7f));
}

/// Fights are held here, so nothing in the middle is solid.
void LayCrossroads(Layout& layout) {
    layout.Place(FishingHole, FishingPond.center + Vec2(-0.4f, 0.3f), {180});
    layout.Place(Penguin, FishingPond.center + Vec2(-1.4f, 0.8f), {140});
    layout.Place(Scoops, {8.8f, -17.2f}, {20});
    layout.Place(Sled, {5.2f, -4.2f}, {230});
    layout.Place(Snowman, {-4.4f, 3.6f}, {165});
    layout.Place(BlueCrystals, {4.6f, 3.8f}, {0, 1.2f});
    layout.Place(Igloo, {10.6f, 4.2f}, {200, 0.85f});
    layout.Place(Igloo, {-12.6f, -9}, {140});
    layout.Place(BlueFir, {-6.6f, 4});
    layout.Place(VioletCrystals, {3.4f, -14.4f}, {0, 0.8f});
    for (const Vec2 place : SnowLanternPlaces) layout.Place(SnowLantern, place);
    for (const Vec2 place : LanternPlaces) layout.Place(Lantern, place);
    layout.Reserve(SquareAround(FishingPond.center, FishingPond.radius));
    layout.Reserve(SquareAround({0, 0}, 2.3f));
}

void LayVillage(Layout& layout) {
    layout.Place(Igloo, ChiefsIgloo, {170, ChiefsIglooScale});
    layout.Place(Igloo, {-26, -20.6f}, {110});
    layout.Place(Igloo, {-22, -27}, {25, 0.9f});
    layout.Place(Igloo, {-12.6f, -26}, {230, 0.85f});
    layout.Place(Campfire, Village.center);
    layout.Place(LogSeat, Village.center + Vec2(0, 1.8f));
    layout.Place(Snowman, {-15.6f, -17.6f}, {200});
    layout.Place(Sled, {-16.4f, -24.4f}, {60});
    layout.Place(Penguin, {-21.8f, -21}, {120});
    layout.Reserve(SquareAround(Village.center, Village.radius + 0.4f));
}

void LayRink(Layout& layout) {
    for (const float side : {-1.6f, 1.6f}) layout.Place(Skater, Rink.center + Vec2(side, 0));
    layout.Reserve(SquareAround(Rink.center + Vec2(0, 8), 2.5f));
    layout.Place(Garland, Rink.center + Vec2(0, 5));
    layout.Place(SorbetCart, {25.4f, -17.6f}, {225});
    layout.Place(Snowman, {14, -16.6f}, {160});
    layout.Place(LogSeat, {25.2f, -22.6f}, {100});
    layout.Ring(Rink.center, Rink.radius + 0.6f, {.props = {&SnowLantern}, .spacing = 4.2f});
    layout.Reserve(SquareAround(Rink.center, Rink.radius));
}

/// South of the way that the world keeps clear from the eastern edge, which would take the big heap away.
void LaySorbetField(Layout& layout) {
    layout.Place(Scoops, {19.6f, -9.8f}, {0, 1.9f});
    layout.PlaceEach(Scoops, {{25.2f, -8.4f}, {23.4f, -12.4f}}, 1.25f);
    layout.PlaceEach(Scoops, {{18, 4.4f}, {-11.8f, 26}, {10.4f, -27}});
    for (const Vec2 place : {Vec2(16.4f, -10.6f), Vec2(16.6f, -6.6f), Vec2(28, -10.8f)})
        layout.Place(IcePop, place, {place.x * 9});
}

void LayRiver(Layout& layout) {
    constexpr float Afloat = -0.15f;
    layout.Place(Bridge, BridgeCenter, {.height = 0});
    for (const float side : {-1.8f, 1.8f})
        layout.AddWall(BridgeCenter + Vec2(side, -2.4f), BridgeCenter + Vec2(side, 2.4f));
    RandomStream& random = layout.Chance();
    Vec2 last{};
    float side = 1;
    for (const Vec2 point : Curves::Smooth(layout.Land().waters.front().track.Line(), 6)) {
        if (Distance(point, last) < 1.6f || std::abs(point.x - BridgeCenter.x) < 2.3f) continue;
        last = point;
        side = -side;
        const Vec2 at = point + Vec2(random.Range(-0.4f, 0.4f), side * random.Range(0.2f, 0.8f));
        layout.Place(random.Below(3) ? Floe : SmallFloe, at,
                     {random.Range(0, 360), random.Range(0.8f, 1.3f), Afloat + random.Range(-0.03f, 0.03f)});
    }
    layout.Place(Penguin, {4.4f, 6.4f}, {200});
    layout.Place(Penguin, {-12, 8}, {160});
    layout.PlaceEach(BlueCrystals, {{-28.4f, 11.6f}, {28.4f, 10}}, 1.9f);
    layout.PlaceEach(Boulder, {{5.6f, 12}, {-7.4f, 12.4f}, {-27.6f, 7.6f}}, 1.1f);
    layout.Scatter(
        {.props = {&Shards, &FrostGrass}, .count = 44, .where = layout.BesideWater(1.1f, 1.7f), .clump = 3});
}

void LayPalace(Layout& layout) {
    layout.Place(Palace, PalacePlace, {203});
    layout.Place(Tower, PalacePlace + Vec2(3.8f, 1.8f), {215});
    for (const float side : {-1.0f, 1.0f}) {
        layout.Place(Lantern, PalacePlace + Vec2(side * 2 - 0.3f, -4.2f), {90 + side * 90});
        layout.Place(Penguin, PalacePlace + Vec2(side * 1.2f - 0.2f, -3), {180});
    }
    layout.PlaceEach(BlueCrystals, {{17.2f, 21.4f}, {28, 22}}, 1.4f);
    layout.Reserve(SquareAround(PalacePlace + Vec2(0, -3), 2));
    // The seal to the holly behind the palace meets its back wall at a sharp angle, which would hold the
    // chef: filled from the corner out.
    layout.Close(PalacePlace + Vec2(1.5f, 1.72f), PalacePlace + Vec2(-0.03f, 3.0f), 1.2f);
}

void LayGrotto(Layout& layout) {
    layout.Place(BlueCrystals, Grotto.center + Vec2(0, 3), {0, 3});
    layout.PlaceEach(VioletCrystals, {Grotto.center + Vec2(-3.4f, 1.6f), Grotto.center + Vec2(3.4f, 2)},
                     1.8f);
    layout.Scatter({.props = {&BlueCrystals, &VioletCrystals},
                    .count = 10,
                    .area = SquareAround(Grotto.center, 7),
                    .scale = {0.7f, 1.4f},
                    .gap = 1.2f});
    layout.Reserve(SquareAround(Grotto.center, Grotto.radius));
}

void LayArena(Layout& layout) {
    using IslandGrid::Arena;
    layout.Place(Emblem, Arena, {.height = 0});
    // Behind the boss as the arena's cameras see him, and 5 m clear of the northern stand.
    for (const float side : {-1.0f, 1.0f}) {
        layout.Place(IceSpire, {side * 6.4f, 29.4f}, {side * 40});
        layout.Place(IceSpire, {side * 11, 28.2f}, {side * 70 + 20, 0.7f});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float yaw, float beyond) {
            return Arena + XZ(Curves::Around(side * yaw, ArenaRadius + beyond));
        };
        // Either side of the way in, and behind the arena's cameras.
        layout.Place(IcePop, at(165, 0.7f), {180});
        layout.Place(BlueCrystals, at(137, 0.9f));
        layout.Place(VioletCrystals, at(120, 1.1f), {0, 1.3f});
        layout.Place(Lantern, at(104, 1.2f), {90 + side * 90});
        layout.Place(BlueCrystals, at(80, 2.8f), {0, 2.2f});
        // Low enough to stay in the north corridor.
        for (const float yaw : {18.0f, 42.0f, 66.0f}) layout.Place(SnowLantern, at(yaw, 0.7f));
        for (const float yaw : {30.0f, 54.0f}) layout.Place(Shards, at(yaw, 0.8f), {yaw, 1.5f});
    }
    layout.Reserve(SquareAround(Arena, ArenaRadius + 0.3f));
}

void LayWoods(Layout& layout) {
    const Where nearWall = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > 26.5f; };
    const Where offTheRiver = layout.BesideWater(2, 99);
    layout.Hedge({.props = {&IceWall}, .spacing = 2.4f, .jitter = 0.15f});
    layout.PlaceEach(Fir, {{-25, -6.5f}, {-27.8f, -9.6f}, {-22, -8.4f}, {-9.6f, -15}, {9.6f, -15.6f}}, 1.1f);
    // The wood that the western lantern lights: firs, birches and berries on a knoll of snow.
    layout.PlaceEach(FrostBirch, {{-23, -4.4f}, {-27, -5.2f}, {-20.2f, -9.6f}, {-26.4f, -12.4f}});
    layout.PlaceEach(BlueFir, {{-24, -10.8f}, {-20.6f, -10.4f}});
    layout.PlaceEach(Holly, {{-22.6f, -6}, {-25.6f, -3.6f}, {-20.8f, -7.6f}, {-18.6f, -4.6f}}, 0.8f);
    layout.PlaceEach(Snowballs, {{-23.8f, -5.4f}, {-21.6f, -4.4f}, {-17.4f, -3.4f}}, 1.2f);
    layout.PlaceEach(FrostGrass, {{-18.2f, -3.6f}, {-19.4f, -5.6f}, {-20.2f, -3.2f}, {-17.6f, -5}}, 1.3f);
    layout.Place(FallenLog, {-20.4f, -5.4f}, {-25});
    layout.PlaceEach(FrostBirch, {{16.6f, 21.6f}, {-14.4f, 10.4f}, {12.8f, -24.6f}, {-26, 17.6f}});
    layout.PlaceEach(BlueFir, {{-6, -12.2f}, {7.6f, 2.8f}});
    layout.Scatter(
        {.props = {&Fir, &BlueFir}, .count = 34, .where = nearWall, .scale = {1, 1.2f}, .gap = 0.8f});
    layout.Scatter({.props = {&Fir, &BlueFir, &FrostBirch},
                    .count = 20,
                    .where = offTheRiver,
                    .scale = {1, 1.1f},
                    .gap = 1.8f});
    layout.Scatter({.props = {&Holly, &Holly, &Boulder, &BlueCrystals},
                    .count = 34,
                    .where = offTheRiver,
                    .scale = {1, 1.1f},
                    .gap = 0.7f,
                    .clump = 2,
                    .clumpRadius = 2});
    layout.Scatter({.props = {&Snowballs}, .count = 90, .where = layout.BesidePaths(0.3f, 0.7f), .clump = 2});
    layout.Scatter(
        {.props = {&FrostGrass, &FrostGrass, &Shards}, .count = 110, .where = offTheRiver, .clump = 3});
}

void LayBackdrop(Layout& layout) {
    const auto between = [](float from, float to) {
        return [=](Vec2 point) {
            const float outward = std::max(std::abs(point.x), std::abs(point.y));
            return outward > from && outward < to;
        };
    };
    for (float yaw = -110; yaw <= 110; yaw += 17)
        layout.Place(Peak, XZ(Curves::Around(yaw, layout.Chance().Range(72, 92))),
                     {yaw * 7, layout.Chance().Range(1, 1.7f)});
    layout.Scatter({.props = {&FarFir},
                    .count = 150,
                    .area = SquareAround({}, 48),
                    .where = between(35.5f, 48),
                    .scale = {1, 1.6f}});
    layout.Scatter({.props = {&FarFir},
                    .count = 50,
                    .area = SquareAround({}, 110),
                    .where = between(54, 110),
                    .scale = {1.3f, 2},
                    .clump = 4,
                    .clumpRadius = 6});
}

}  // namespace

void Lay(Layout& layout) {
    for (const auto lay : {LayCamp, LayCrossroads, LayVillage, LayRink, LaySorbetField, LayPalace, LayArena,
                           LayRiver, LayGrotto, LayWoods, LayBackdrop})
        lay(layout);
}

}  // namespace pelmora::Glace
