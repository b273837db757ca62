/*
 * Paints Lave's ground: the near surface, the far ash and a tile of basalt grain. PaintGround sets
 * the order, in which each layer covers what lies beneath: the glow goes down first, then the
 * slabs, the drifts, the lava's banks, the paths with their stones, the specks, the tiled floors,
 * the arena and the firelight. The helpers share no state but the Painting they draw on. Those
 * that draw random numbers seed a stream of their own, so a change in one leaves the patterns of
 * the others alone.
 */
#include "content/world/ground.h"

#include "content/islands/lave/fire.h"
#include "content/islands/lave/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Lave {
namespace {

using namespace Curves;

constexpr Color Slate = Color::Hex(0x3C465C), PaleSlate = Color::Hex(0x546078), Ash = Color::Hex(0x8898A8);

/// Six-sided slabs, between which whatever was painted before shows as cracks.
void PaintSlabs(Painting& ground) {
    // Hexagons of radius R pack at R times the square root of 3 across and 1.5 R down, here about
    // 1.65 and 1.43. With the ranges below, the slabs' centres reach nearly 33 from the origin
    // each way.
    constexpr float Radius = 0.95f, Across = Radius * 1.732f, Down = Radius * 1.5f;
    // The shift depends on position alone, so the facing corners of neighbouring slabs move almost
    // alike and the joint between them keeps about the same width.
    const auto bent = [](Vec2 at) {
        return at + 0.17f * Vec2(std::sin(at.y * 2.3f + at.x * 1.1f), std::sin(at.x * 2.1f - at.y * 0.9f));
    };
    RandomStream random(9);
    for (int row = -23; row <= 23; ++row) {
        for (int column = -20; column <= 20; ++column) {
            // Odd rows move half a slab sideways. row & 1 is 1 for -23 as well as for 23, so rows
            // below zero shift the same way as those above.
            const Vec2 center{(column + 0.5f * (row & 1)) * Across, row * Down};
            Outline slab;
            // The 0.06 taken off the radius opens the joints, about 0.1 wide, through which the
            // glow shows.
            for (int i = 0; i < 6; ++i) slab.push_back(bent(center + XZ(Around(60.0f * i, Radius - 0.06f))));
            ground.Polygon(slab, {Lerp(Slate, PaleSlate, random.Range(0.0f, 1.0f))});
        }
    }
}

void PaintTiles(Painting& ground, Clearing floor) {
    constexpr float Course = 0.8f;
    const Brush joint{Color::Hex(0x684040)};
    const auto& [center, radius] = floor;
    ground.Disc(center, radius + 0.25f, {Soot}).Disc(center, radius, {Color::Hex(0xB08470)});
    // Courses run inwards while more than one course width is left, which keeps the inner radius
    // positive. A floor of radius 2 gets one course from 2 to 1.2 and one from 1.2 to 0.4, around
    // a plain middle.
    for (float outer = radius; outer > Course; outer -= Course) {
        ground.Ring(center, outer - Course, 0.07f, joint);
        const int tiles = int(outer * 5);
        for (int i = 0; i < tiles; ++i) {
            // The term outer * 40 turns each course 32 degrees against the next, which staggers
            // their joints.
            const Vec2 outward = XZ(Around(360.0f * i / tiles + outer * 40, 1));
            ground.Stroke({center + outward * (outer - Course), center + outward * outer}, 0.07f, joint);
        }
    }
}

/// The ring of a giant stove.
void PaintArena(Painting& ground) {
    using IslandGrid::Arena;
    // Each disc covers the middle of the one before, which leaves a soot edge 0.3 wide around an
    // ash rim 0.5 wide.
    ground.Disc(Arena, ArenaRadius + 0.3f, {Soot})
        .Disc(Arena, ArenaRadius, {Ash})
        .Disc(Arena, ArenaRadius - 0.5f, {Soot});
    // A wide, translucent red under a narrow orange makes each ring look like a glowing coil.
    for (const float radius : {1.0f, 2.1f, 3.2f})
        ground.Ring(Arena, radius, 0.7f, {Chili.WithAlpha(0.6f), 0.4f})
            .Ring(Arena, radius, 0.26f, {Color::Hex(0xFF9830)});
    // Steps of 15 degrees give 24 flames, each with a smaller gold one painted over it, and an
    // iron stud halfway across the ash rim.
    for (float yaw = 0; yaw < 360; yaw += 15) {
        const auto at = [&](float radius) { return Arena + XZ(Around(yaw, radius)); };
        ground.Stroke({at(4.3f), at(4.8f), at(5.7f)}, {0.4f, 0.6f, 0.04f}, {Ember})
            .Stroke({at(4.3f), at(5.1f)}, {0.28f, 0.04f}, {Gold})
            .Disc(at(ArenaRadius - 0.25f), 0.1f, {Iron});
    }
}

/// Flat slabs of basalt set in the ash of each path, to left and right by turns, as stepping stones.
void PaintSteppingStones(Painting& ground, const Terrain& terrain) {
    constexpr float Spacing = 1.25f, Offset = 0.36f, Radius = 0.56f;
    const Brush rim{Color::Hex(0x383848, 0.7f), 0.06f};
    constexpr Color Worn = Color::Hex(0x6A7484), Fresh = Color::Hex(0x7E8898);
    RandomStream random(17);
    for (const Track& path : terrain.paths) {
        const Outline& line = path.Line();
        float walked = 0;
        int step = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Vec2 from = line[i - 1], way = line[i] - from;
            const float length = Length(way);
            // Two equal points in a row have no direction, and the next line would divide by zero.
            if (length <= 0) continue;
            const Vec2 along = way / length, across{-along.y, along.x};
            for (; walked < length; walked += Spacing) {
                const float side = (step++ % 2 ? Offset : -Offset) + random.Range(-0.08f, 0.08f);
                const Vec2 at = from + along * walked + across * side;
                const float turn = random.Range(0.0f, 60.0f), size = Radius * random.Range(0.85f, 1.1f);
                Outline slab;
                for (int corner = 0; corner < 6; ++corner)
                    slab.push_back(at + XZ(Around(turn + 60.0f * corner, size * random.Range(0.9f, 1.05f))));
                // The same outline, 12% larger and painted first, so that only a dark rim of it
                // shows around the slab.
                Outline edge;
                for (const Vec2 corner : slab) edge.push_back(at + (corner - at) * 1.12f);
                ground.Polygon(edge, rim).Polygon(slab, {Lerp(Worn, Fresh, random.Value()), 0.04f});
            }
            // Carries the spacing over the bend. On a stretch 3 long, stones fall at 0, 1.25 and
            // 2.5 and walked ends at 3.75, so the next stretch starts its first stone at 0.75. A
            // stretch shorter than what is left gets no stone and just shortens the wait.
            walked -= length;
        }
    }
}

/// Sand blown over from the desert to the north, and grit kicked off the town's pavements to the west: drifts
/// that hide the slabs' joints near the frontier, so the two grounds meet in bays and tongues, not on a line.
void PaintDrifts(Painting& ground) {
    struct Drift {
        Side side;
        Color heap, grit;
    };
    constexpr Drift Drifts[] = {{Side::North, Color::Hex(0xB88A64), Color::Hex(0xE0C090)},
                                {Side::West, Color::Hex(0x5E5C70), Color::Hex(0xB4B0BC)}};
    constexpr float Edge = IslandGrid::Half;
    RandomStream random(23);
    for (const auto& [side, heap, grit] : Drifts) {
        for (float along = -Edge; along <= Edge; along += 0.8f) {
            const float depth = random.Range(0.2f, 2.6f), size = random.Range(0.9f, 1.8f);
            // Centred so that the disc reaches exactly depth inland of the edge: with size 1.5 and
            // depth 1, its centre lies 0.5 outside and its inner rim 1 inside.
            ground.Disc(OnSide(side, Edge + size - depth, along), size, {heap, 0.5f, 0.35f, 0.8f});
            if (random.Value() < 0.5f)
                ground.Disc(OnSide(side, Edge - depth - random.Range(1, 3), along), size * 0.45f,
                            {heap.WithAlpha(0.6f), 0.4f, 0.25f, 0.6f});
        }
        // Squaring the random value crowds the grit towards the frontier: 0.5 lands 1.25 inland,
        // not 2.5.
        for (int i = 0; i < 220; ++i)
            ground.Disc(OnSide(side, Edge - 5 * Square(random.Value()), random.Range(-Edge, Edge)),
                        random.Range(0.03f, 0.07f), {grit.WithAlpha(0.8f)});
    }
}

}  // namespace

/// Basalt seen close: pitted by the gas that bubbled out of it as it cooled, and strewn with grit.
void PaintBasaltGrain(Painting& tile) {
    // The broad, soft blotches go down first and the small specks over them, so that the fine
    // marks stay sharp.
    tile.Speckle(220, 0.26f, {Color::Grey(0.42f, 0.35f), 0.2f, 0.4f, 0.3f}, 1)
        .Speckle(220, 0.2f, {Color::Grey(0.58f, 0.3f), 0.15f}, 2)
        .Speckle(1100, 0.028f, {Color::Grey(0.26f, 0.75f), 0.01f}, 3)
        .Speckle(500, 0.04f, {Color::Grey(0.36f, 0.5f), 0.02f}, 4)
        .Speckle(900, 0.018f, {Color::Grey(0.74f, 0.6f)}, 5);
}

// Takes the terrain only to share PaintGround's signature, and paints neither paths nor lava.
void PaintAshfield(Painting& ground, const Terrain& /*terrain*/) {
    ground.Clouds(Soot.WithAlpha(0.7f), 12, 0.4f, 1).Clouds(Ember.WithAlpha(0.5f), 7, 0.15f, 2);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    // The joints between the slabs glow only here and there, and all along the lava.
    ground.Clouds(Soot, 30, 1, 1).Clouds(Color::Hex(0xFF7820), 6, 0.16f, 2);
    // This glow has to go down before the slabs, which then cover it everywhere but in their
    // joints.
    for (const Watercourse& lava : terrain.waters)
        ground.Stroke(lava.track.Line(), lava.track.Widened(4), {Color::Hex(0xFF9028), 2});
    PaintSlabs(ground);
    ground.Clouds(Color::Hex(0x687488, 0.8f), 7, 0.22f, 5)
        .Disc(Thicket.center, Thicket.radius, {Color::Hex(0x707C8C, 0.9f), 2, 1.2f, 3});
    for (const Vec2 place : GeyserPlaces)
        ground.Disc(place, 2, {Color::Hex(0xB87830, 0.8f), 0.4f, 0.4f})
            .Disc(place, 1.45f, {Color::Hex(0xD0D850), 0.2f, 0.3f});
    PaintDrifts(ground);
    // The banks come after the drifts, so that blown sand does not cover them, and before the
    // paths, which run over them.
    for (const Watercourse& lava : terrain.waters) {
        ground.Stroke(lava.track.Line(), lava.track.Widened(1.5f), {Color::Hex(0x882818, 0.8f), 0.9f, 0.3f})
            .Stroke(lava.track.Line(), lava.track.Widened(0.4f), {Ember, 0.4f, 0.2f});
    }
    PaintPaths(ground, terrain, {Color::Hex(0x606878), Color::Hex(0x383848), Ash, Color::Hex(0xA0ACB8, 0.8f)},
               PathCrossings::VergeFades(ZoneId::Lave));
    PaintSteppingStones(ground, terrain);
    // Soot and embers, fewer towards the neighbours, whose grounds are not strewn with them.
    const auto strewn = [](Vec2 point) { return Lerp(0.25f, 1.0f, InlandFromMeetings(ZoneId::Lave, point)); };
    ground.Speckle(3000, 0.06f, {Soot.WithAlpha(0.5f)}, 3, strewn).Speckle(700, 0.05f, {Ember}, 4, strewn);
    // The floors are laid after the paths and the specks, so they cover the path ends that run
    // into them.
    for (const Clearing& floor :
         {Clearing{IslandGrid::Camp, CampRadius}, Clearing{{0, 0}, 2}, ForgeYard, Kitchen})
        PaintTiles(ground, floor);
    PaintArena(ground);
    // Painted, so that the fires still glow on the presets that put the lights out.
    const Brush firelight{Color::Hex(0xFF9838, 0.55f), 1.2f};
    for (const Vec2 place : BrazierPlaces) ground.Disc(place, 0.9f, firelight);
    ground.Disc(Hearth, 1.5f, firelight);
}

}  // namespace pelmora::Lave
