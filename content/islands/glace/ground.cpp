/*
 * Paints the island's ground in layers, each covering what lies beneath, so the order of calls in
 * PaintGround decides what shows. Snow and drifts come first, then syrup, paths, ice and floors,
 * and lamplight goes over everything. Scattered details draw from random streams with fixed seeds,
 * so the ground looks the same each time; one more draw in a loop moves all the details that
 * follow it in that stream.
 */
#include "content/islands/glace/palette.h"
#include "content/islands/glace/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Glace {
namespace {

using namespace Curves;

constexpr Color Bank = Color::Hex(0xF8FCFC), Hollow = Color::Hex(0x8CACE4);
constexpr Color Blueberry = Color::Hex(0x9C8CF4);
// Rut is translucent, so the colour of the trodden snow shows through the prints.
constexpr Color Trodden = Color::Hex(0xA0B8DC), Rut = Color::Hex(0x7080C8, 0.6f);

// An offset on the ground: yaw 0 leads north, towards +z, and 90 leads east, towards +x.
Vec2 Towards(float yaw, float metres) {
    return XZ(Around(yaw, metres));
}

/// Ridges that the wind has combed, each with its blue lee.
void PaintDrifts(Painting& ground) {
    RandomStream random(4);
    for (int i = 0; i < 230; ++i) {
        // Braces make the two draws run from left to right; as plain function arguments their
        // order would be left to the compiler.
        const Vec2 at{random.Range(-31, 31), random.Range(-31, 31)};
        const float length = random.Range(0.7f, 1.8f);
        const auto ridge = [&](float aside) {
            const Vec2 middle = at + Vec2(0, aside);
            return Smooth(Outline{middle + Towards(245, length), middle, middle + Towards(95, length)}, 3);
        };
        // The blue lee is painted first and 0.16 further south, so that the white ridge covers all
        // but its edge. Both thin out to 0.03 at the ends.
        ground.Stroke(ridge(-0.16f), {0.03f, 0.34f, 0.03f}, {Hollow.WithAlpha(0.35f), 0.2f})
            .Stroke(ridge(0), {0.03f, 0.28f, 0.03f}, {Bank.WithAlpha(0.8f), 0.08f});
    }
}

/// Sorbet that has run into the snow, with sprinkles.
void PaintSyrup(Painting& ground, Clearing pool, Color flavour) {
    ground.Disc(pool.center, pool.radius, {Lerp(flavour, Bank, 0.5f), 0.1f, 0.6f, 1.6f})
        .Disc(pool.center, pool.radius * 0.65f, {Lerp(flavour, Bank, 0.3f), 0.1f, 0.5f, 1.3f});
    // The seed comes from the radius, so pools of equal size, such as the two of radius 2, share
    // one pattern of sprinkles. The count stays at 40, so larger pools are sprinkled more thinly.
    RandomStream random(int(pool.radius * 10));
    for (int i = 0; i < 40; ++i) {
        const Vec2 at = pool.center + random.InUnitDisc() * pool.radius;
        ground.Stroke({at, at + Towards(random.Range(0, 360), 0.18f)}, 0.08f, {i % 2 ? Snow : Wool});
    }
}

void PaintCrack(Painting& ground, Vec2 from, RandomStream& random) {
    Outline line{from};
    const float yaw = random.Range(0, 360);
    // Three steps of 0.4 m, each within 50 degrees of one heading, so a crack wanders up to 1.2 m
    // without doubling back. It takes its draws from the caller's stream.
    for (int i = 0; i < 3; ++i) line.push_back(line.back() + Towards(yaw + random.Range(-50, 50), 0.4f));
    ground.Stroke(line, {0.07f, 0.02f}, {Snow.WithAlpha(0.75f)});
}

void PaintIce(Painting& ground, Clearing sheet, float ragged) {
    const auto& [center, radius] = sheet;
    // From the widest disc to the narrowest: a bank of snow, a dark rim, pale ice and a deeper
    // middle. In any other order the larger discs would hide the smaller.
    ground.Disc(center, radius + 0.45f, {Bank, 0.15f, ragged, 1.5f})
        .Disc(center, radius, {Color::Hex(0x48A0E4), 0.05f, ragged, 1.5f})
        .Disc(center, radius - 0.2f, {Color::Hex(0x7CD0F0), 0.25f, ragged, 1.5f})
        .Disc(center, radius * 0.6f, {Color::Hex(0x48A8E8, 0.8f), 1.6f, 0.6f});
    RandomStream random(int(radius * 10));
    // The number grows with the area, so that small and large sheets are cracked alike: a radius
    // of 2.2 gives 7.7 and thus 8 cracks.
    for (int i = 0; i < radius * radius * 1.6f; ++i)
        PaintCrack(ground, center + random.InUnitDisc() * (radius - 0.9f), random);
}

void PaintRiverIce(Painting& ground, const Track& river) {
    ground.Stroke(river.Line(), river.Widened(1.6f), {Bank, 0.2f, 0.3f, 1.4f})
        .Stroke(river.Line(), river.Widened(1.15f), {Color::Hex(0x54ACE8), 0.05f, 0.3f, 1.4f})
        .Stroke(river.Line(), river.Widened(0.95f), {Color::Hex(0x8CD8F4), 0.2f, 0.3f, 1.4f});
    RandomStream random(6);
    for (const Vec2 point : river.Line()) {
        // The offset is along z only, which puts a crack on either side because the river runs
        // mostly along x.
        for (const float side : {-1.6f, 1.6f})
            PaintCrack(ground, point + Vec2(random.Range(-1, 1), side), random);
    }
}

/// The tracks of sleds, with footprints between them.
void PaintTracks(Painting& ground, const Track& path) {
    constexpr float HalfGauge = 0.5f, Stride = 0.8f;
    const Outline& line = path.Line();
    Outline left, right;
    // Written as i + 1 < size so that an empty line does not wrap round below zero. The division
    // by length needs neighbouring points to differ.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Distance(line[i], line[i + 1]);
        const Vec2 along = (line[i + 1] - line[i]) / length, across(along.y, -along.x);
        left.push_back(line[i] - across * HalfGauge);
        right.push_back(line[i] + across * HalfGauge);
        // A pair of prints for each stride: a stretch of 2.2 m gets pairs at 0, 0.8 and 1.6, and
        // one under 0.4 m gets none.
        for (float walked = 0; walked < length - Stride / 2; walked += Stride) {
            for (const float foot : {-1.0f, 1.0f}) {
                // The feet are half a stride apart, 0.2 before and behind the mark, and 0.14 to
                // either side, so the prints alternate evenly from one pair to the next.
                const Vec2 heel = line[i] + along * (walked + foot * Stride / 4) + across * foot * 0.14f;
                ground.Stroke({heel, heel + along * 0.14f}, 0.13f, {Rut});
            }
        }
    }
    ground.Stroke(left, 0.09f, {Rut}).Stroke(right, 0.09f, {Rut});
}

void PaintSnowflake(Painting& ground, Vec2 center, float radius, Color color) {
    const float width = radius * 0.06f;
    for (float yaw = 0; yaw < 360; yaw += 60) {
        ground.Stroke({center, center + Towards(yaw, radius)}, width, {color});
        for (const float share : {0.42f, 0.7f}) {
            const Vec2 fork = center + Towards(yaw, radius * share);
            // Same shape as MakeEmblem, whose raised ice lies over the flake in the arena; keep
            // the numbers alike.
            const float twig = radius * (0.42f - 0.3f * share);
            ground.Stroke({fork + Towards(yaw - 55, twig), fork, fork + Towards(yaw + 55, twig)},
                          width * 0.8f, {color});
        }
    }
    ground.Disc(center, radius * 0.16f, {color});
}

/// A round wafer, against which the chef's whites stand out.
void PaintWafer(Painting& ground, Clearing floor) {
    constexpr float Square = 0.62f;
    const auto& [center, radius] = floor;
    ground.Disc(center, radius + 0.45f, {Bank, 0.2f, 0.2f}).Disc(center, radius, {Color::Hex(0xCC8C48)});
    // Starting half a square off centre puts no line through the middle. A radius of 2 gives
    // offsets from -1.55 to 1.55, six lines each way. Stopping short of the radius keeps the root
    // below from going negative.
    for (float offset = Square / 2 - Square * int(radius / Square); offset < radius - 0.1f;
         offset += Square) {
        // Half the chord at this offset, so each line ends at the wafer's edge, where the ring of
        // toast covers its ends.
        const float half = std::sqrt(radius * radius - offset * offset);
        for (const float yaw : {45.0f, 135.0f}) {
            const Vec2 middle = center + Towards(yaw, offset), reach = Towards(yaw + 90, half);
            ground.Stroke({middle - reach, middle + reach}, 0.15f, {Color::Hex(0xECBC74)});
        }
    }
    ground.Ring(center, radius, 0.26f, {Toast});
}

/// Painted, so that it stays warm on the presets that put the lights out.
void PaintLamplight(Painting& ground) {
    const Brush glow{Color::Hex(0xFFD890, 0.8f), 1.3f};
    // The lamp of MakeLantern hangs 0.62 out from its post, so its pool of light is shifted by as
    // much; a snow lantern glows where it stands.
    for (const Vec2 place : LanternPlaces) ground.Disc(place + Vec2(0.6f, 0), 1.2f, glow);
    for (const Vec2 place : SnowLanternPlaces) ground.Disc(place, 0.85f, glow);
    ground.Disc(Hearth, 1.8f, glow).Disc(Hearth, 0.75f, {Toast, 0.2f});
}

void PaintArena(Painting& ground) {
    using IslandGrid::Arena;
    PaintIce(ground, {Arena, ArenaRadius}, 0);
    // Darkens the sheet just laid, its cracks included, so that the rim, the fresh cracks and the
    // pale snowflake stand out.
    ground.Disc(Arena, ArenaRadius - 1, {Color::Hex(0x2858C0, 0.7f)})
        .Ring(Arena, ArenaRadius - 1, 0.14f, {Snow})
        .Ring(Arena, ArenaRadius - 0.5f, 0.4f, {Raspberry});
    for (float yaw = 0; yaw < 360; yaw += 10)
        ground.Disc(Arena + Towards(yaw, ArenaRadius - 0.5f), 0.11f, {Snow});
    // Cracks in the clear ice, and berries caught in it, blurred by what lies over them.
    RandomStream random(22);
    for (int i = 0; i < 70; ++i)
        PaintCrack(ground, Arena + random.InUnitDisc() * (ArenaRadius - 1.5f), random);
    for (int i = 0; i < 34; ++i) {
        const Vec2 at = Arena + random.InUnitDisc() * (ArenaRadius - 1.6f);
        // One berry in three is a raspberry, 12 of the 34.
        const Color berry = i % 3 ? Color::Hex(0x4C3CB0) : Raspberry;
        ground.Disc(at, random.Range(0.13f, 0.22f), {berry.WithAlpha(0.7f), 0.07f})
            .Disc(at + Vec2(-0.05f, 0.06f), 0.05f, {Snow.WithAlpha(0.6f), 0.03f});
    }
    PaintSnowflake(ground, Arena, 4.9f, PaleIce);
}

/// Foret lies south: the snow gives out in a ragged line, wet at its edge, on grass of Foret's green, so that
/// the two lands do not meet along a ruled line.
void PaintSnowLine(Painting& ground) {
    const auto below = [](float z) { return Outline{{-40, -40}, {40, -40}, {40, z}, {-40, z}}; };
    // Each band starts further south than the one before and covers it from there on, which leaves
    // about 0.5 m of wet snow showing before the grass.
    ground.Polygon(below(-30.4f), {Color::Hex(0x9CBCD4), 0.2f, 0.8f, 1.3f})
        .Polygon(below(-30.9f), {Color::Hex(0x348058), 0.15f, 0.75f, 1.3f})
        .Polygon(below(-31.2f), {Color::Hex(0x246A56, 0.6f), 0.6f, 0.6f, 0.7f});
}

}  // namespace

// Takes a terrain it does not use so that it can serve as paintFar, next to PaintGround as paint.
void PaintSnowfield(Painting& ground, const Terrain& /*terrain*/) {
    ground.Clouds(Color::Hex(0xB8D4F0, 0.75f), 8, 0.4f, 1).Clouds(Bank.WithAlpha(0.7f), 4, 0.35f, 2);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    PaintSnowfield(ground, terrain);
    PaintDrifts(ground);
    ground.Speckle(2200, 0.05f, {Colors::White}, 3);
    PaintSyrup(ground, {{7.6f, -15.8f}, 2.6f}, Raspberry);
    PaintSyrup(ground, {{19, -8}, 4}, Raspberry);
    PaintSyrup(ground, {{25.4f, -8.6f}, 3.1f}, Mint);
    PaintSyrup(ground, {{5.2f, -4.2f}, 2.2f}, Mint);
    PaintSyrup(ground, {{23, -12.6f}, 2.8f}, Mango);
    // And a little everywhere else, so that the whole field reads as sorbet under the snow.
    PaintSyrup(ground, {{-13, -14}, 2.2f}, Blueberry);
    PaintSyrup(ground, {{-11, 17.5f}, 2}, Raspberry);
    PaintSyrup(ground, {{-26, 9}, 2.3f}, Mint);
    PaintSyrup(ground, {{13, 27}, 2.2f}, Mint);
    PaintSyrup(ground, {{-11, 27.5f}, 2}, Blueberry);
    PaintSyrup(ground, {{10, -27}, 2.1f}, Raspberry);
    // Comes before the paths, so that the way south runs on over the grass instead of being cut
    // off at the snow's edge.
    PaintSnowLine(ground);
    PaintPaths(ground, terrain, {Bank, Color::Hex(0x8094D4), Trodden, Color::Hex(0xB8CCE8, 0.8f)},
               PathCrossings::VergeFades(ZoneId::Glace));
    for (const Track& path : terrain.paths) PaintTracks(ground, path);
    // The river goes over the paths and their tracks, so that the ice is unbroken under the
    // bridge.
    PaintRiverIce(ground, terrain.waters.front().track);
    for (const Clearing& sheet : {Rink, FishingPond, Grotto}) PaintIce(ground, sheet, 0.35f);
    // Two rings of radius 1.55 with centres 3.2 apart almost touch, like a figure of eight left by
    // skates.
    for (const float side : {-1.6f, 1.6f})
        ground.Ring(Rink.center + Vec2(side, 0), 1.55f, 0.06f, {Snow.WithAlpha(0.7f)});
    // Laid after the paths, so that it hides the tangle of tracks where they cross.
    PaintIce(ground, {{0, 0}, 2.2f}, 0);
    PaintSnowflake(ground, {0, 0}, 1.7f, Snow);
    PaintWafer(ground, {IslandGrid::Camp, CampRadius});
    PaintWafer(ground, Village);
    PaintArena(ground);
    PaintLamplight(ground);
}

}  // namespace pelmora::Glace
