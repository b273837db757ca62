/*
 * Paints the island's ground in layers, each covering what lies under it. PaintGround sets the
 * order: turf and sand first, then shores, pumpkin patches and paths, then cobbles, leaves and
 * webs, and the rotunda floors last. One random stream with a fixed seed runs through the cobbles,
 * the leaves and the kerbs, so the ground comes out the same each time, and one draw more or less
 * in an early layer changes the later ones.
 */
#include "content/islands/cimetiere/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Cimetiere {
namespace {

using namespace Curves;

constexpr Color Mortar = Color::Hex(0x50445C), Night = Color::Hex(0x40305C), Moon = Color::Hex(0xF8E0A0);

// An uneven pentagon with corners 72 degrees apart, each pushed out by up to a fifth. A stone of
// radius 0.26 can therefore reach about 0.31 from its centre.
void PaintCobble(Painting& ground, Vec2 center, float radius, RandomStream& random) {
    const float turn = random.Range(0, 72);
    Outline corners;
    for (int i = 0; i < 5; ++i)
        corners.push_back(center + XZ(Around(turn + 72.0f * i, radius * random.Range(1, 1.2f))));
    ground.Polygon(RoundCorners(corners, radius * 0.3f),
                   {Lerp(Color::Hex(0x8C8090), Color::Hex(0xBCACA8), random.Value())});
}

void PaintCobbles(Painting& ground, const Terrain& terrain, RandomStream& random) {
    constexpr int Rows = 108;
    constexpr float Step = 2 * IslandGrid::Half / Rows;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Rows; ++column) {
            // Odd rows are shifted by half a step, so that the stones lie in a bond and not in a
            // square grid.
            const Vec2 at = IslandGrid::Cell.min + Vec2(column + 0.5f * (row % 2), row) * Step;
            // The limit is drawn afresh for each stone, which frays the edge of the paving: below
            // -0.25 a stone is sure to be laid, above 0.1 none is, and between the two it is left
            // to chance.
            if (terrain.DistanceToPath(at) < random.Range(-0.25f, 0.1f))
                PaintCobble(ground, at + random.InUnitDisc() * 0.05f, 0.26f, random);
        }
    }
}

void PaintWeb(Painting& ground, Vec2 center, float radius, const Brush& silk = {Color::Hex(0xE0E0F8, 0.6f)}) {
    constexpr int Spokes = 8;
    // Takes fractions of a spoke, so 2.5 points midway between the third and the fourth. Spoke 8
    // falls on spoke 0 again, which closes the threads.
    const auto at = [&](float spoke, float reach) {
        return center + XZ(Around(360 * spoke / Spokes + 12, reach * radius));
    };
    for (int i = 0; i < Spokes; ++i) {
        ground.Stroke({center, at(i, 1)}, 0.05f, silk);
        // A straight thread between two spokes 45 degrees apart would pass the middle at about
        // 0.92 of its reach. Drawing it in to 0.84 makes it sag towards the hub.
        for (const float reach : {0.3f, 0.58f, 0.86f})
            ground.Stroke({at(i, reach), at(i + 0.5f, 0.84f * reach), at(i + 1, reach)}, 0.04f, silk);
    }
}

/// What a rotunda's floor is inlaid with: each haunt has its own.
enum class Inlay { Crescent, Phases, Star, Web };

/// A dark floor with a kerb, inlaid in its middle and ringed with stars, or with the moon's phases.
void PaintRotunda(Painting& ground, Vec2 center, float radius, Color inlay, Inlay motif,
                  RandomStream& random) {
    // The mortar shows between radius - 0.35 and radius + 0.4, a bed for kerbstones that reach at
    // most 0.36 from their ring.
    ground.Disc(center, radius + 0.4f, {Mortar, 0.1f, 0.1f}).Disc(center, radius - 0.35f, {Night});
    // Rounding down keeps the stones at least 0.66 apart: a radius of 2.3 gives 21.9, so 21 stones
    // about 0.69 apart, and 6 stars.
    const int kerbstones = int(TwoPi * radius / 0.66f), stars = int(3 * radius);
    for (int i = 0; i < kerbstones; ++i)
        PaintCobble(ground, center + XZ(Around(360.0f * i / kerbstones, radius)), 0.3f, random);
    switch (motif) {
        case Inlay::Crescent:
        case Inlay::Phases:
            // The dark disc is set off by about 0.19 of the radius and so reaches 0.54, past the
            // bright disc's 0.42, which opens the crescent on that side. It still ends inside the
            // ring at 0.56.
            ground.Disc(center, 0.42f * radius, {inlay})
                .Disc(center + Vec2(0.17f, 0.08f) * radius, 0.35f * radius, {Night});
            break;
        case Inlay::Star: {
            // Star gives its points round the origin, so they are moved to the centre before they
            // are drawn.
            Outline star = Star(5, 0.46f * radius, 0.2f * radius);
            for (Vec2& tip : star) tip += center;
            ground.Polygon(star, {inlay}).Disc(center, 0.1f * radius, {Night});
            break;
        }
        case Inlay::Web: PaintWeb(ground, center, 0.48f * radius, {inlay}); break;
    }
    ground.Ring(center, 0.56f * radius, 0.07f, {inlay});
    if (motif == Inlay::Phases) {
        // Eight moons round the dial, waxing from new to full and waning again.
        const float moon = 0.1f * radius;
        for (int i = 0; i < 8; ++i) {
            const Vec2 at = center + XZ(Around(45.0f * i, 0.74f * radius));
            if (i == 0) {
                ground.Ring(at, moon, 0.025f * radius, {inlay});
                continue;
            }
            ground.Disc(at, moon, {inlay});
            // The shadow slides off as the moon waxes: half a moon's radius at 1, a whole one at
            // 2, one and a half at 3. From 5 to 7 it comes back from the other side, with -1.5, -1
            // and -0.5. At 4 there is none, for the moon is full.
            if (i != 4) ground.Disc(at + Vec2(moon * (i < 4 ? i : i - 8) / 2.0f, 0), moon, {Night});
        }
        // The moons take up the band in which the other floors have their stars.
        return;
    }
    for (int i = 0; i < stars; ++i) {
        Outline star = Star(5, 0.08f * radius, 0.035f * radius);
        for (Vec2& tip : star) tip += center + XZ(Around(360.0f * i / stars, 0.71f * radius));
        ground.Polygon(star, {inlay});
    }
}

void PaintPatch(Painting& ground, Rect patch) {
    // Furrows lie 1 apart and the dark stroke is 1.15 wide, so neighbouring rows overlap. A patch
    // no deeper than 0.5 gets none.
    for (float z = patch.min.y + 0.5f; z < patch.max.y; z += 1) {
        const Outline furrow{{patch.min.x, z}, {patch.max.x, z}};
        ground.Stroke(furrow, 1.15f, {Color::Hex(0x48303C), 0.1f, 0.12f})
            .Stroke(furrow, 0.55f, {Color::Hex(0x78544C), 0.25f, 0.1f});
    }
}

void PaintFallenLeaves(Painting& ground, RandomStream& random) {
    constexpr Color Tints[] = {Color::Hex(0xD88040, 0.8f), Color::Hex(0x80B098, 0.6f),
                               Color::Hex(0x30485C, 0.6f)};
    for (int drift = 0; drift < 480; ++drift) {
        const Vec2 middle{random.Range(-31, 31), random.Range(-31, 31)};
        for (int leaf = 0; leaf < 6; ++leaf) {
            const Vec2 stalk = middle + random.InUnitDisc();
            // The tint goes by drift, so the six leaves of a drift share one colour.
            ground.Stroke({stalk, stalk + random.InUnitDisc() * 0.2f}, {0.14f, 0.04f}, {Tints[drift % 3]});
        }
    }
}

/// Towards the desert in the south the turf thins into its sand, in ragged tongues, dimmed by the night, so
/// that no seam is ruled. Towards the sweets in the west, the meeting alone turns it.
Color Borderlands(Vec2 at, Color turf) {
    constexpr Color Sand = Color::Hex(0xD8B47C);
    // Rises smoothly from 0 to 1 over the last 7 units before the border, give or take up to 2.3
    // for the tongues. Without them, a point 3.5 inside gives t = 0.5 and a reach of 0.5, which
    // makes 45 per cent sand.
    const auto reach = [](float edge, float along) {
        const float ragged = 1.4f * std::sin(along * 0.37f) + 0.9f * std::sin(along * 1.13f + 1.7f);
        const float t = std::clamp((edge - IslandGrid::Half + 7 + ragged) / 7, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    return Lerp(turf, Sand, 0.9f * reach(-at.y, at.x));
}

}  // namespace

void PaintTurf(Painting& ground, const Terrain& /*terrain*/) {
    ground.Clouds(Color::Hex(0x604C78, 0.85f), 7, 0.42f, 3).Clouds(Color::Hex(0x608878, 0.55f), 3, 0.3f, 5);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    RandomStream random(13);
    PaintTurf(ground, terrain);
    // Borderlands blends into the colour it is handed, so the turf has to be painted before it.
    ground.Fill(Borderlands);
    PaintShores(ground, terrain, Color::Hex(0x608C70), Color::Hex(0x384850));
    for (const Rect patch : PumpkinPatches) PaintPatch(ground, patch);
    ground.Disc(Hearth, 2.3f, {Color::Hex(0x806460), 0.4f, 0.4f});
    PaintPaths(ground, terrain, {Color::Hex(0x786878, 0.6f), Mortar, Mortar, Mortar},
               PathCrossings::VergeFades(ZoneId::Cimetiere));
    PaintCobbles(ground, terrain, random);
    PaintFallenLeaves(ground, random);
    for (const Vec2 web :
         Outline{{-3.6f, -10.5f}, {5, -3.6f}, {3.8f, -26}, {-19, -18}, {-25, -3.6f}, {21, -10}, {-9, 16}})
        PaintWeb(ground, web, 1.5f);
    // The radii of these five floors stand again in IsOnTheTurf, which keeps graves and weeds off
    // them, so change both together.
    PaintRotunda(ground, IslandGrid::Camp, 2.3f, Moon, Inlay::Crescent, random);
    PaintRotunda(ground, MoonDial, 2.6f, Color::Hex(0xA8A0D0), Inlay::Phases, random);
    PaintRotunda(ground, WitchCircle, 3.2f, Color::Hex(0xD890F8), Inlay::Star, random);
    PaintRotunda(ground, Enclosure, 2.6f, Color::Hex(0xF8A0B0), Inlay::Web, random);
    PaintRotunda(ground, IslandGrid::Arena, ArenaRadius, Color::Hex(0x90F0B0), Inlay::Crescent, random);
}

}  // namespace pelmora::Cimetiere
