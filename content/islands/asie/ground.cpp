#include "content/islands/asie/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"
#include "engine/maths/random.h"

namespace pelmora::Asie {
namespace {

using namespace Curves;

constexpr Color Joint = Color::Hex(0x5C6478), Slate = Color::Hex(0x8C98B0), PaleSlate = Color::Hex(0xC0C8D4);
constexpr Color Gravel = Color::Hex(0xD4D4DC), Furrow = Color::Hex(0x9CA0BC), Moss = Color::Hex(0x6CB458);
constexpr Color Lacquer = Color::Hex(0xC83C38), Gold = Color::Hex(0xF0C868), Pink = Color::Hex(0xF8A8C8);

Outline Slab(Vec2 center, Vec2 size, float rounding) {
    Outline outline = RoundCorners(Rectangle(size), rounding, 3);
    for (Vec2& point : outline) point += center;
    return outline;
}

void PaintGravel(Painting& ground, const GravelBed& bed) {
    constexpr float Tine = 0.34f, Rings = 2.1f;
    const Outline edge = Slab(bed.center, bed.size, 1.2f);
    ground.Polygon(Slab(bed.center, bed.size + 0.4f, 1.4f), {Joint}).Polygon(edge, {Gravel});
    // Each furrow has a lit ridge on one side, so that the bed shows its relief under a low sun.
    const auto lines = [&](float shift, float halfWidth) {
        return [&, shift, halfWidth](Vec2 point) {
            const float fromStones = Distance(point, bed.stones);
            const float across =
                shift + (fromStones < Rings ? fromStones : point.y + 0.14f * std::sin(1.7f * point.x));
            const float fromLine = std::abs(across - Tine * std::round(across / Tine)) - halfWidth;
            return std::max(fromLine, SignedDistance(point, edge) + 0.12f);
        };
    };
    const Rect area{bed.center - bed.size / 2.0f, bed.center + bed.size / 2.0f};
    ground.Mark(area, lines(0, 0.055f), {Furrow, 0.08f})
        .Mark(area, lines(-0.1f, 0.03f), {Color::Hex(0xF8F4FC, 0.85f), 0.05f})
        .Disc(bed.stones, 0.9f, {Color::Hex(0x3C8858), 0.05f, 0.2f, 0.7f})
        .Disc(bed.stones, 0.72f, {Moss, 0.2f, 0.2f, 0.7f});
}

/// How likely a flag is laid at that point: towards a crossing the flags thin out, in ragged bays, and are
/// gone on its last metres, where the path turns to the paving that it shares with the neighbour's; carried
/// on to where that paving covers them, they would end together in a row across the path. The paving stops
/// short of the arena's rim, so on the short path between the arena and the crossing beside it a flag on
/// the metre and a half beside the rim would stand whole and pale against the paved path: none is laid there.
float Laid(Vec2 point) {
    constexpr float Gone = 1, Whole = 8, Ragged = 0.5f, BaySize = 1.2f;
    constexpr float Bare = 0.9f, Clear = 1.6f;  ///< Metres off the arena's rim, where flags may be, and are.
    const float bays = 1 + Ragged * (2 * Noise(point.x / BaySize + 41, point.y / BaySize + 13) - 1);
    const float towardsCrossing = SmoothRamp(Gone, Whole, PathCrossings::InFrom(ZoneId::Asie, point) * bays);
    if (towardsCrossing >= 1) return 1;
    const float offRim = Distance(point, IslandGrid::Arena) - ArenaRadius;
    return towardsCrossing * SmoothRamp(Bare, Clear, offRim);
}

/// Rows of uneven flags across a path.
void PaintFlags(Painting& ground, const Track& path, RandomStream& random) {
    constexpr float Flag = 0.74f;
    // Apart from the stream that shapes the flags, which the rest of the ground draws on after them.
    RandomStream thinning(9);
    const Outline& line = path.Line();
    float next = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Distance(line[i], line[i + 1]);
        const Vec2 along = (line[i + 1] - line[i]) / length, across(along.y, -along.x);
        for (; next < length; next += Flag) {
            const int count = int(path.WidthAt(i) / Flag) - random.Below(2);
            const float width = (path.WidthAt(i) - 0.15f) / count;
            for (int n = 0; n < count; ++n) {
                const Vec2 middle = line[i] + along * next + across * width * (n - (count - 1) / 2.0f);
                Outline flag = Rectangle(Vec2(width, Flag) - 0.1f);
                for (Vec2& corner : flag)
                    corner = middle + across * corner.x + along * corner.y + random.InUnitDisc() * 0.05f;
                const Color stone = Lerp(Slate, PaleSlate, random.Value());
                const float laid = Laid(middle);
                if (laid >= 1 || thinning.Value() < laid) ground.Polygon(RoundCorners(flag, 0.15f), {stone});
            }
        }
        next -= length;
    }
}

void PaintTerrace(Painting& ground, Vec2 center, Int2 tiles, RandomStream& random) {
    ground.Polygon(Slab(center, Vec2(tiles) + 0.2f, 0.2f), {Joint});
    for (int i = 0; i < tiles.x * tiles.y; ++i) {
        const Vec2 place = center + Vec2(i % tiles.x, i / tiles.x) - Vec2(tiles - 1) / 2.0f;
        ground.Polygon(Slab(place, Vec2(0.92f), 0.1f), {Lerp(Slate, PaleSlate, random.Value())});
    }
}

/// A round floor inlaid with a cherry flower.
void PaintCrest(Painting& ground, Vec2 center, float radius, Color field) {
    ground.Disc(center, radius + 0.15f, {Joint})
        .Disc(center, radius, {Lacquer})
        .Disc(center, radius * 0.9f, {Gold})
        .Disc(center, radius * 0.87f, {field});
    for (int i = 0; i < 20; ++i) {
        const Vec2 wave = center + XZ(Around(18.0f * i, radius * 0.74f));
        for (const float share : {0.1f, 0.05f})
            ground.Ring(wave, radius * share, 0.07f, {PaleSlate.WithAlpha(0.5f)});
    }
    for (int petal = 0; petal < 5; ++petal) {
        const auto at = [&](float share) { return center + XZ(Around(72.0f * petal, radius * share)); };
        ground.Stroke(Smooth(Outline{at(0.1f), at(0.38f)}, 4), {radius * 0.1f, radius * 0.36f}, {Pink})
            .Disc(at(0.58f), radius * 0.06f, {field})
            .Stroke({center, at(0.28f)}, radius * 0.02f, {Lacquer});
    }
    ground.Disc(center, radius * 0.09f, {Gold});
}

void PaintPetalDrifts(Painting& ground, RandomStream& random) {
    for (int drift = 0; drift < 190; ++drift) {
        const Vec2 center{random.Range(-31, 31), random.Range(-31, 31)};
        for (int i = 0; i < 14; ++i) {
            const Vec2 place = center + random.InUnitDisc() * 1.1f;
            ground.Disc(place, 0.06f, {Lerp(Pink, Colors::White, random.Range(0, 0.5f))});
        }
    }
}

}  // namespace

void PaintMoss(Painting& ground, const Terrain& /*terrain*/) {
    // Fresh spring moss, with banks of dew-lit grass that the low sun warms.
    ground.Clouds(Color::Hex(0x3A9C74, 0.45f), 7, 0.42f, 3)
        .Clouds(Color::Hex(0xA8DC8C, 0.55f), 4, 0.33f, 4)
        .Clouds(Color::Hex(0xE4E09C, 0.18f), 9, 0.3f, 5)
        .Speckle(420, 0.55f, {Color::Hex(0x35906C, 0.3f), 0.08f, 0.2f, 0.35f}, 1)
        .Speckle(300, 0.45f, {Color::Hex(0xB8E49C, 0.35f), 0.08f, 0.18f, 0.3f}, 2);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    RandomStream random(4);
    PaintMoss(ground, terrain);
    // Sand raked in rings, against which the green mochis show.
    constexpr Vec2 SandBed{-11, 15.4f};
    constexpr Color Sand = Color::Hex(0xE4D0B4), SandFurrow = Color::Hex(0xB8A088);
    ground.Disc(SandBed, 3.35f, {Joint}).Disc(SandBed, 3.2f, {Sand, 0.1f});
    for (float radius = 0.5f; radius < 3; radius += 0.36f)
        ground.Ring(SandBed, radius, 0.07f, {SandFurrow.WithAlpha(0.8f)});
    PaintTerrace(ground, Pond, {12, 9}, random);
    PaintShores(ground, terrain, Color::Hex(0xB0B8C0), Color::Hex(0x687C90));
    for (const GravelBed& bed : GravelBeds) PaintGravel(ground, bed);
    PaintPaths(ground, terrain, {Color::Hex(0x88C078, 0.6f), Color::Hex(0x40786C), Joint, Joint, 0.08f},
               PathCrossings::VergeFades(ZoneId::Asie));
    for (const Track& path : terrain.paths) PaintFlags(ground, path, random);
    for (const Vec2 pathEnd : {Vec2(0, -28), Vec2(-28, 0), Vec2(13.6f, -22)})
        PaintTerrace(ground, pathEnd, {3, 3}, random);
    PaintTerrace(ground, PagodaPlace - Vec2(0, 1.5f), {9, 10}, random);
    PaintTerrace(ground, BelfryPlace, {6, 6}, random);
    PaintTerrace(ground, TeaHousePlace - Vec2(0, 1), {8, 7}, random);
    PaintCrest(ground, IslandGrid::Camp, 2.7f, Color::Hex(0x586C98));
    PaintCrest(ground, {0, 0}, 2, Color::Hex(0x4C8C88));
    PaintCrest(ground, IslandGrid::Arena, ArenaRadius, Color::Hex(0x485884));
    PaintPetalDrifts(ground, random);
}

}  // namespace pelmora::Asie
