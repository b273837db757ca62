/*
 * Paints the floor of the wood in layers, each laid over the ones before: moss, frontier tints,
 * glades, shores, bare earth, paths, litter, stones, camp, arena and last the flecks of light.
 * PaintGround runs the whole sequence, while PaintMoss alone also serves as the far ground. One
 * random stream is handed on from the stepping stones to the squares and then the arena, so an
 * extra draw early on reshuffles the stones that come later.
 */
#include "content/islands/foret/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Foret {
namespace {

using namespace Curves;

constexpr Color Loam = Color::Hex(0x5C4838), Earth = Color::Hex(0xA08468), Worn = Color::Hex(0xB89C7C, 0.8f);
constexpr Color Lichen = Color::Hex(0x84BC58), Rune = Color::Hex(0x80F4FF);

/// Drifts of clover, and of leaves that have fallen.
void PaintLitter(Painting& ground) {
    constexpr Color Tints[] = {Color::Hex(0x68B870, 0.8f), Color::Hex(0x1C5850, 0.6f),
                               Color::Hex(0xC89848, 0.7f), Color::Hex(0x88C868, 0.7f)};
    // A stream of its own keeps the litter apart from the slabs: another number of drifts leaves
    // the stones where they are. The tint goes by drift % 4, so each of the four colours gets 130
    // of the 520 drifts.
    RandomStream random(4);
    for (int drift = 0; drift < 520; ++drift) {
        const Vec2 middle{random.Range(-31, 31), random.Range(-31, 31)};
        for (int leaf = 0; leaf < 7; ++leaf) {
            const Vec2 stalk = middle + random.InUnitDisc();
            ground.Stroke({stalk, stalk + random.InUnitDisc() * 0.2f}, {0.15f, 0.05f}, {Tints[drift % 4]});
        }
    }
}

// Corners are 60 degrees apart and stray by 18 at most, so neighbours keep at least 24 degrees
// between them and stay in order round the outline. The dark disc goes down first, slightly to the
// south, and shows as the slab's shadow.
void PaintSlab(Painting& ground, Vec2 center, float radius, RandomStream& random) {
    Outline corners;
    for (int i = 0; i < 6; ++i)
        corners.push_back(center +
                          XZ(Around(60.0f * i + random.Range(-18, 18), radius * random.Range(0.85f, 1.1f))));
    ground.Disc(center - Vec2(0, 0.05f), radius, {Color::Hex(0x304838, 0.6f), 0.14f})
        .Polygon(RoundCorners(corners, radius * 0.25f),
                 {Lerp(Color::Hex(0x8894A8), Color::Hex(0xB8C0C8), random.Value())});
}

// Fits as many slabs as the circumference holds and rounds down, so the spare length widens the
// joints instead of crowding the slabs. A radius of 0.95 with slabs of 0.38 gives 5.97 / 0.76 =
// 7.85, hence 7 slabs, some 51 degrees apart. A ring too small for one slab paints nothing.
void PaintSlabRing(Painting& ground, Vec2 center, float radius, float slab, RandomStream& random) {
    const int count = int(TwoPi * radius / (2 * slab));
    for (int i = 0; i < count; ++i)
        PaintSlab(ground, center + XZ(Around(360.0f * i / count, radius)), slab, random);
}

/// The camp stands on the sawn stump of a giant.
void PaintGrowthRings(Painting& ground, Vec2 center, float radius) {
    ground.Disc(center, radius + 0.3f, {Loam, 0.05f, 0.14f, 0.5f})
        .Disc(center, radius, {Color::Hex(0xC88C54), 0, 0.08f});
    // The rings stop short of the rim by at least 0.1. With the camp's radius of 2.4 the loop
    // draws seven, from 0.25 to 2.23.
    for (float ring = 0.25f; ring < radius - 0.1f; ring += 0.33f)
        ground.Ring(center, ring, 0.07f, {Color::Hex(0x945C34, 0.8f), 0, 0.1f, 1.4f});
    for (const float yaw : {40.0f, 170.0f, 275.0f})
        ground.Stroke({center + XZ(Around(yaw, radius)), center + XZ(Around(yaw + 6, radius / 2))},
                      {0.14f, 0.02f}, {Loam});
}

/// The arena is paved with pale blue-grey flags, set in moss: they catch the low sun, and their joints show
/// what they are made of.
void PaintFlagstones(Painting& ground, Vec2 center, float radius, RandomStream& random) {
    // 0.866 is half the square root of three: with every other row shifted by 0.525, a flag is
    // then 1.05 from its neighbours in the next row as well as in its own.
    constexpr float Spacing = 1.05f, Flag = 0.56f, RowStep = Spacing * 0.866f;
    constexpr Color Dull = Color::Hex(0x8A9AAE), Pale = Color::Hex(0xB2BEC8);
    const int rows = int(radius / RowStep);
    for (int row = -rows; row <= rows; ++row) {
        // An odd row with a negative index gives -1 here, not 1, so the test has to compare with
        // 0.
        const float shift = (row % 2 == 0) ? 0 : Spacing / 2;
        for (float column = -radius - shift; column <= radius; column += Spacing) {
            const Vec2 at = center + Vec2(column, RowStep * row) + random.InUnitDisc() * 0.06f;
            // The test takes the centre after its jitter, so a flag at the rim can reach past the
            // radius by up to 0.56.
            if (Distance(at, center) > radius) continue;
            Outline corners;
            for (int i = 0; i < 6; ++i)
                corners.push_back(
                    at + XZ(Around(60.0f * i + 30 + random.Range(-8, 8), Flag * random.Range(0.9f, 1))));
            ground.Polygon(RoundCorners(corners, Flag * 0.2f), {Lerp(Dull, Pale, random.Value()), 0.03f});
        }
    }
}

// Order matters: the flags come first, then the two slab rings over their ragged rim, then the
// runes on top. LayRings repeats the radii ArenaRadius - 0.5 and ArenaRadius - 1.45 for its
// Flagstone props, so change them together.
void PaintArena(Painting& ground, RandomStream& random) {
    using IslandGrid::Arena;
    ground.Disc(Arena, ArenaRadius + 0.5f, {Lichen, 0.5f, 0.3f})
        .Disc(Arena, ArenaRadius, {Color::Hex(0x4A6258), 0.1f, 0.1f});
    PaintFlagstones(ground, Arena, ArenaRadius - 0.3f, random);
    PaintSlabRing(ground, Arena, ArenaRadius - 0.5f, 0.55f, random);
    PaintSlabRing(ground, Arena, ArenaRadius - 1.45f, 0.4f, random);
    ground.Ring(Arena, RuneRingRadius, 0.5f, {Rune.WithAlpha(0.3f), 0.5f})
        .Ring(Arena, RuneRingRadius, 0.1f, {Rune});
    for (int arm = 0; arm < 3; ++arm) {
        Outline spiral;
        for (int i = 0; i < TriskeleSteps; ++i) spiral.push_back(Arena + Triskele(arm, i));
        ground.Stroke(spiral, 0.13f, {Rune});
    }
}

/// Towards each neighbour the moss gives way to the colour of its ground, so that an open frontier is no hard
/// line: the grass of the kitchen garden to the east, the snow to the north, the pale grass to the south.
void PaintFrontiers(Painting& ground) {
    struct Frontier {
        Vec2 outward;
        Color ground;
        float strength;
    };
    constexpr Frontier Frontiers[] = {{{1, 0}, Color::Hex(0x6CB040), 0.55f},
                                      {{0, 1}, Color::Hex(0xDCECF4), 0.45f},
                                      {{0, -1}, Color::Hex(0x54B08C), 0.5f}};
    constexpr float Edge = 32, Reach = 10;  ///< Metres from the centre, and inwards from the edge.
    ground.Fill([&](Vec2 at, Color color) {
        for (const auto& [outward, tint, strength] : Frontiers) {
            // Swapping the components gives a direction along the border only because the outward
            // vectors lie on the axes; a diagonal such as (1, 1) would map to itself.
            const float along = Dot(at, Vec2(outward.y, outward.x));
            // The two sines shift the border by at most 2.2 metres, so that it wanders. The tint
            // begins where out passes 22 and has its full strength from 32; in a corner two tints
            // are blended one after the other.
            const float out =
                Dot(at, outward) + 1.4f * std::sin(along * 0.55f) + 0.8f * std::sin(along * 1.7f);
            color = Lerp(color, tint, strength * SmoothRamp(Edge - Reach, Edge, out));
        }
        return color;
    });
}

}  // namespace

// Gives an offset from the middle of the figure, to which PaintArena adds Arena. Each arm winds
// about a point 1.9 out, 20 degrees a step, starting at a radius of 0.1; after 18 steps it has
// made a full turn and stands at 0.91.
Vec2 Triskele(int arm, int step) {
    return XZ(Around(120.0f * arm, 1.9f) + Around(120.0f * arm + 20.0f * step + 200, 0.1f + 0.045f * step));
}

// The terrain is taken but not read, so that the signature matches that of PaintGround.
void PaintMoss(Painting& ground, const Terrain& /*terrain*/) {
    ground.Clouds(Color::Hex(0x206458, 0.85f), 7, 0.45f, 3).Clouds(Color::Hex(0x68A850, 0.6f), 3, 0.3f, 5);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    RandomStream random(9);
    PaintMoss(ground, terrain);
    PaintFrontiers(ground);
    for (const auto& [center, radius] : Glades) {
        ground.Disc(center, radius + 0.6f, {Lichen, 1.4f, 0.3f})
            .Ring(center, radius, 0.7f, {Color::Hex(0x48C8C0, 0.7f), 0.6f});
    }
    PaintShores(ground, terrain, Color::Hex(0x70A058), Color::Hex(0x506860));
    ground.Disc(Village, 3.6f, {Earth, 0.3f, 0.5f}).Disc(Hearth, 2.2f, {Earth, 0.3f, 0.4f});
    PaintPaths(ground, terrain, {Lichen.WithAlpha(0.55f), Loam, Earth, Worn, 0.35f},
               PathCrossings::VergeFades(ZoneId::Foret));
    PaintLitter(ground);
    for (const Track& path : terrain.paths) {
        for (const Vec2 point : path.Line()) {
            // The water test looks at the path point, so a point gets both slabs or none. A slab
            // may stray 0.8 from it and reach 0.4 further, which still leaves about 0.3 metres to
            // the water.
            for (int i = 0; i < 2 && terrain.DistanceToWater(point) > 1.5f; ++i)
                PaintSlab(ground, point + random.InUnitDisc() * 0.8f, random.Range(0.16f, 0.36f), random);
        }
    }
    for (const Vec2 square : {Vec2(0), Village}) {
        ground.Disc(square, 2.1f, {Color::Hex(0x588850), 0.2f, 0.2f});
        PaintSlab(ground, square, 0.55f, random);
        for (const float radius : {0.95f, 1.7f}) PaintSlabRing(ground, square, radius, 0.38f, random);
    }
    PaintGrowthRings(ground, IslandGrid::Camp, 2.4f);
    PaintArena(ground, random);
    // Sunlight that falls through the leaves.
    ground.Speckle(260, 0.6f, {Color::Hex(0xF0F0A0, 0.16f), 0.25f, 0.2f, 0.5f}, 6);
}

}  // namespace pelmora::Foret
